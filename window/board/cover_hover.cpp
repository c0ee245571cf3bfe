/*
 * Watches the covers' mouse moves and gives each cover its normal or hover picture. Hover and
 * ShowNormalCovers read the current style through cellShell_ and keep it together with the hovered
 * cell. Refresh draws from that kept state alone, so a style changed since then does not appear
 * until one of the other two runs.
 */
#include "window/board/cover_hover.h"

#include <QEvent>
#include <QLabel>
#include <algorithm>

namespace twinlark {

CoverHover::CoverHover(std::span<QLabel* const, kCells> covers, const CoverPictures& pictures,
                       const int16_t& cellShell, QObject* parent)
    : QObject(parent), pictures_(pictures), cellShell_(cellShell) {
  std::copy(covers.begin(), covers.end(), covers_.begin());
  for (QLabel* cover : covers_) {
    cover->setMouseTracking(true);
    cover->installEventFilter(this);
  }
}

void CoverHover::Hover(int16_t cell) {
  const int16_t style = KnownStyle(cellShell_);
  shownStyle_ = style;
  hovered_ = cell;
  for (int16_t i = 1; i <= kCells; ++i) {
    Show(i, i == cell ? pictures_.hover[style] : pictures_.normal[style]);
  }
}

void CoverHover::ShowNormalCovers() {
  const int16_t style = KnownStyle(cellShell_);
  shownStyle_ = style;
  hovered_ = 0;
  for (int16_t i = 1; i <= kCells; ++i)
    Show(i, pictures_.normal[style]);
}

void CoverHover::Refresh() {
  for (int16_t i = 1; i <= kCells; ++i)
    Show(i, i == hovered_ ? pictures_.hover[shownStyle_] : pictures_.normal[shownStyle_]);
}

bool CoverHover::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseMove) {
    const auto found = std::find(covers_.begin(), covers_.end(), watched);
    // Cells count from 1: the cover at index 4 is cell 5.
    if (found != covers_.end())
      Hover(static_cast<int16_t>(found - covers_.begin() + 1));
  }
  return false;
}

// A cover's current picture is compared by its cache key, which a pixmap keeps through the
// copies that QLabel makes of it.
void CoverHover::Show(int16_t cell, const QPixmap& picture) {
  QLabel* cover = covers_[cell - 1];
  // When the pointer goes from cover 3 to cover 4 in one style, the other 54 stop here.
  if (cover->pixmap().cacheKey() != picture.cacheKey())
    cover->setPixmap(picture);
}

}  // namespace twinlark
