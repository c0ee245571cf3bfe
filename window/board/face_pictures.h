#pragma once

#include <QPixmap>
#include <array>
#include <cstdint>

#include "engine/game.h"
#include "window/board/board.h"

namespace twinlark {

// The pictures of the faces img_co(1..56): each cell shows icn(pair) of the pair dealt to it,
// and the cells of a found pair show that face with the found mark. The pictures are rendered
// at the window's pixel ratio when first needed and kept; a new ratio renders what is shown
// afresh.
class FacePictures {
 public:
  explicit FacePictures(Board& board) : board_(board) {}

  // SetFacePicture: the cell shows the plain face of its pair; the board keeps which pair.
  void Show(int16_t cell, int16_t pair);
  // The cell and the other cell of its pair show the found face.
  void MarkFound(int16_t cell);
  bool Found(int16_t cell) const { return found_[static_cast<std::size_t>(cell)]; }
  // The window's pixel ratio changed: every picture is rendered again.
  void SetRatio(qreal ratio);
  qreal ratio() const { return ratio_; }

 private:
  const QPixmap& Picture(int16_t pair, bool found);
  void Apply(int16_t cell);

  Board& board_;
  qreal ratio_ = 1.0;
  std::array<QPixmap, kPairs + 1> plain_;  // icn(1..28); 0 unused
  std::array<QPixmap, kPairs + 1> marked_;
  std::array<bool, kBoardCells + 1> found_{};
};

}  // namespace twinlark
