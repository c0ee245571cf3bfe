#pragma once

#include <QPixmap>
#include <array>
#include <cstdint>

namespace twinlark {

inline constexpr int16_t kCellStyles = 3;

// The pictures of the three cell styles: img_n(s), the normal cover, and img_o(s), the cover
// under the pointer.
struct CoverPictures {
  std::array<QPixmap, kCellStyles> normal;
  std::array<QPixmap, kCellStyles> hover;
};

// A style that exists: s itself for 0..2, otherwise style 0.
constexpr int16_t KnownStyle(int16_t style) {
  return style >= 0 && style < kCellStyles ? style : 0;
}

}  // namespace twinlark
