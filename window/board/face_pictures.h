#pragma once

#include <QObject>
#include <QPixmap>
#include <array>
#include <cstdint>

#include "engine/game.h"

namespace twinlark {

class Board;

// The pictures of the faces img_co(1..56) and what each one shows: icn(pair) of the pair dealt to
// it, with the found mark once the game has found that pair. This is the one record of what the
// faces show, which the screen reader reads too. The pictures are rendered at the window's pixel
// ratio when first needed and kept; a new ratio renders what is shown afresh.
class FacePictures : public QObject {
  Q_OBJECT

 public:
  explicit FacePictures(Board& board, QObject* parent = nullptr);

  // SetFacePicture: the cell shows the plain face of its pair.
  void Show(int16_t cell, int16_t pair);
  // MarkFound: the cell shows the found face of its pair.
  void MarkFound(int16_t cell);
  // The window's pixel ratio changed: every picture is rendered again.
  void SetRatio(qreal ratio);

  // The pair whose picture the cell was last given, 0 before the first deal.
  int16_t shownPair(int16_t cell) const { return pairs_[Index(cell)]; }
  bool found(int16_t cell) const { return found_[Index(cell)]; }

 signals:
  void FoundMarked(int16_t cell);

 private:
  static std::size_t Index(int16_t cell) { return static_cast<std::size_t>(cell); }
  const QPixmap& Picture(int16_t pair, bool found);
  void Apply(int16_t cell);

  Board& board_;
  qreal ratio_ = 1.0;
  std::array<QPixmap, kPairs + 1> plain_;  // icn(1..28); 0 unused
  std::array<QPixmap, kPairs + 1> marked_;
  std::array<int16_t, kCells + 1> pairs_{};
  std::array<bool, kCells + 1> found_{};
};

}  // namespace twinlark
