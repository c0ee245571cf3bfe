#pragma once

#include <QColor>
#include <QPixmap>

#include "window/board/cover_hover.h"

namespace twinlark {

inline QPixmap Solid(QColor colour) {
  QPixmap picture(32, 32);
  picture.fill(colour);
  return picture;
}

// Cover pictures that a test tells apart at a glance: one colour per style, darker on hover.
inline CoverPictures SolidCoverPictures() {
  CoverPictures pictures;
  pictures.normal = {Solid(Qt::red), Solid(Qt::green), Solid(Qt::blue)};
  pictures.hover = {Solid(Qt::darkRed), Solid(Qt::darkGreen), Solid(Qt::darkBlue)};
  return pictures;
}

}  // namespace twinlark
