#include "window/board/face_pictures.h"

#include <QLabel>

#include "assets/artwork.h"
#include "assets/found_mark.h"

namespace twinlark {

void FacePictures::Show(int16_t cell, int16_t pair) {
  board_.SetShownPair(cell, pair);
  found_[static_cast<std::size_t>(cell)] = false;
  Apply(cell);
}

void FacePictures::MarkFound(int16_t cell) {
  const int16_t pair = board_.shownPair(cell);
  if (pair == 0)
    return;
  for (int16_t other = 1; other <= kBoardCells; ++other) {
    if (board_.shownPair(other) == pair) {
      found_[static_cast<std::size_t>(other)] = true;
      Apply(other);
    }
  }
}

void FacePictures::SetRatio(qreal ratio) {
  if (ratio == ratio_)
    return;
  ratio_ = ratio;
  plain_ = {};
  marked_ = {};
  for (int16_t cell = 1; cell <= kBoardCells; ++cell) {
    if (board_.shownPair(cell) != 0)
      Apply(cell);
  }
}

const QPixmap& FacePictures::Picture(int16_t pair, bool found) {
  QPixmap& kept = (found ? marked_ : plain_)[static_cast<std::size_t>(pair)];
  if (kept.isNull())
    kept = found ? artwork::FoundFace(pair, ratio_) : artwork::Face(pair, ratio_);
  return kept;
}

void FacePictures::Apply(int16_t cell) {
  const int16_t pair = board_.shownPair(cell);
  board_.face(cell)->setPixmap(Picture(pair, found_[static_cast<std::size_t>(cell)]));
}

}  // namespace twinlark
