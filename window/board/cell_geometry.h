#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

#include "engine/cells.h"

namespace twinlark {

// Cell i's cover is 32 × 32 px at (32 × column, 32 × row); its face is one pixel larger, so that
// neighbouring faces overlap by a pixel and the board is 257 × 225 px.
inline constexpr int kCoverSide = 32;
inline constexpr int kFaceSide = kCoverSide + 1;
inline constexpr QSize kBoardSize{kColumns * kCoverSide + 1, kRows* kCoverSide + 1};

inline QPoint CellPlace(int16_t cell) {
  return {kCoverSide * ColumnOf(cell), kCoverSide * RowOf(cell)};
}
inline QRect CoverRect(int16_t cell) {
  return {CellPlace(cell), QSize(kCoverSide, kCoverSide)};
}
inline QRect FaceRect(int16_t cell) {
  return {CellPlace(cell), QSize(kFaceSide, kFaceSide)};
}

}  // namespace twinlark
