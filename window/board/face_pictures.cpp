/*
 * Keeps a pair and a found flag for each cell and derives the face's picture from them. Show and
 * MarkFound change this record first, then Apply reads it back and sets the picture, which Picture
 * renders at the first need. SetRatio empties both caches and applies the dealt cells again.
 */
#include "window/board/face_pictures.h"

#include "assets/artwork.h"
#include "assets/found_mark.h"
#include "window/board/board.h"
#include "window/board/cell_picture.h"

namespace twinlark {

FacePictures::FacePictures(Board& board, QObject* parent) : QObject(parent), board_(board) {}

void FacePictures::Show(int16_t cell, int16_t pair) {
  pairs_[Index(cell)] = pair;
  found_[Index(cell)] = false;
  Apply(cell);
}

void FacePictures::MarkFound(int16_t cell) {
  // Stops a cell without a pair and a repeated mark, so FoundMarked comes at most once after each
  // Show.
  if (shownPair(cell) == 0 || found(cell))
    return;
  found_[Index(cell)] = true;
  Apply(cell);
  emit FoundMarked(cell);
}

void FacePictures::SetRatio(qreal ratio) {
  if (ratio == ratio_)
    return;
  ratio_ = ratio;
  plain_ = {};
  marked_ = {};
  for (int16_t cell = 1; cell <= kCells; ++cell) {
    if (shownPair(cell) != 0)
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
  board_.face(cell)->setPixmap(Picture(shownPair(cell), found(cell)));
}

}  // namespace twinlark
