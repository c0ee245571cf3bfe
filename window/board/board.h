#pragma once

#include <QPixmap>
#include <QWidget>
#include <array>
#include <cstdint>

#include "engine/cells.h"

namespace twinlark {

class CellPicture;
class Cover;

// The board region: the 56 faces img_co(i) and in front of them the 56 covers img_cc(i), each in
// its cell's place. All hidden at start. They lie on a layer of the board's size, off screen at
// first: the first frame shows none of them, and it needs not show 112 widgets.
class Board : public QWidget {
  Q_OBJECT

 public:
  explicit Board(QWidget* parent);

  // Puts the cells on screen, once; their layer's one show asks the X server for the pointer
  // once at most.
  void ShowCells();

  Cover* cover(int16_t cell) const { return covers_[cell - 1]; }
  CellPicture* face(int16_t cell) const { return faces_[cell - 1]; }
  const std::array<Cover*, kCells>& covers() const { return covers_; }

 private:
  QWidget* cells_;
  std::array<CellPicture*, kCells> faces_{};
  std::array<Cover*, kCells> covers_{};
};

}  // namespace twinlark
