#pragma once

#include <cstdint>

namespace twinlark {

// The board: 7 rows of 8 cells, numbered 1..56 in reading order, holding 28 pairs.
inline constexpr int16_t kColumns = 8;
inline constexpr int16_t kRows = 7;
inline constexpr int16_t kCells = kColumns * kRows;
inline constexpr int16_t kPairs = kCells / 2;

// Rows and columns count from 0.
constexpr int16_t RowOf(int16_t cell) {
  return static_cast<int16_t>((cell - 1) / kColumns);
}
constexpr int16_t ColumnOf(int16_t cell) {
  return static_cast<int16_t>((cell - 1) % kColumns);
}
constexpr int16_t CellAt(int row, int column) {
  return static_cast<int16_t>(row * kColumns + column + 1);
}

}  // namespace twinlark
