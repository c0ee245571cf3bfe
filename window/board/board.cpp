#include "window/board/board.h"

#include <QCoreApplication>
#include <QEvent>

#include "window/board/cell_geometry.h"
#include "window/board/cell_picture.h"
#include "window/board/cover.h"

namespace twinlark {

Board::Board(QWidget* parent) : QWidget(parent), cells_(new QWidget(this)) {
  setObjectName(QStringLiteral("board"));
  setGeometry(QRect(QPoint(0, 0), kBoardSize));
  cells_->setObjectName(QStringLiteral("cells"));
  cells_->setGeometry(rect());
  cells_->hide();
  // Faces first: every cover lies in front of every face, also of the neighbours' faces that
  // overlap its cell by one pixel.
  for (int16_t cell = 1; cell <= kCells; ++cell) {
    auto* face = new CellPicture(cells_);
    face->setObjectName(QStringLiteral("img_co_%1").arg(cell));
    face->setGeometry(FaceRect(cell));
    faces_[cell - 1] = face;
  }
  for (int16_t cell = 1; cell <= kCells; ++cell) {
    auto* cover = new Cover(cell, cells_);
    cover->setGeometry(CoverRect(cell));
    covers_[cell - 1] = cover;
  }
}

// Shown while their layer is not, the cells are made ready one by one without a round trip;
// the layer then asks once.
void Board::ShowCells() {
  if (!cells_->isHidden())
    return;
  for (int16_t cell = 1; cell <= kCells; ++cell) {
    face(cell)->ShowWidget();
    cover(cell)->ShowWidget();
  }
  cells_->show();
  // Qt asks for the layer's paint by a posted event: delivered now, its paint joins one that is
  // about to come rather than following it.
  QCoreApplication::sendPostedEvents(cells_, QEvent::UpdateLater);
}

}  // namespace twinlark
