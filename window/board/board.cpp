#include "window/board/board.h"

#include "window/board/cell_geometry.h"
#include "window/board/cell_picture.h"
#include "window/board/cover.h"

namespace twinlark {

Board::Board(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("board"));
  setGeometry(QRect(QPoint(0, 0), kBoardSize));
  // Faces first: every cover lies in front of every face, also of the neighbours' faces that
  // overlap its cell by one pixel.
  for (int16_t cell = 1; cell <= kCells; ++cell) {
    auto* face = new CellPicture(this);
    face->setObjectName(QStringLiteral("img_co_%1").arg(cell));
    face->setGeometry(FaceRect(cell));
    faces_[cell - 1] = face;
  }
  for (int16_t cell = 1; cell <= kCells; ++cell) {
    auto* cover = new Cover(cell, this);
    cover->setGeometry(CoverRect(cell));
    covers_[cell - 1] = cover;
  }
}

}  // namespace twinlark
