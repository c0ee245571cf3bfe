#include "window/board/board.h"

#include <QLabel>

#include "window/board/cover.h"

namespace twinlark {

Board::Board(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("board"));
  setGeometry(0, 0, 257, 225);
  // Faces first: every cover lies in front of every face, also of the neighbours' faces that
  // overlap its cell by one pixel.
  for (int16_t cell = 1; cell <= kBoardCells; ++cell) {
    auto* face = new QLabel(this);
    face->setObjectName(QStringLiteral("img_co_%1").arg(cell));
    face->setGeometry(QRect(CellPlace(cell), QSize(33, 33)));
    face->setScaledContents(true);
    face->hide();
    faces_[cell - 1] = face;
  }
  for (int16_t cell = 1; cell <= kBoardCells; ++cell) {
    auto* cover = new Cover(cell, this);
    cover->setGeometry(QRect(CellPlace(cell), QSize(32, 32)));
    cover->hide();
    covers_[cell - 1] = cover;
  }
}

QPoint Board::CellPlace(int16_t cell) {
  return {32 * ((cell - 1) % 8), 32 * ((cell - 1) / 8)};
}

}  // namespace twinlark
