#pragma once

#include <QPixmap>
#include <QWidget>
#include <array>
#include <cstdint>

class QLabel;

namespace twinlark {

class Cover;

inline constexpr int16_t kBoardCells = 56;

// The board region, 257 × 225 px: the 56 faces img_co(i), 33 × 33 px, and in front of them the
// 56 covers img_cc(i), 32 × 32 px, cell i at (32 × column, 32 × row). All hidden at start.
class Board : public QWidget {
  Q_OBJECT

 public:
  explicit Board(QWidget* parent);

  Cover* cover(int16_t cell) const { return covers_[cell - 1]; }
  QLabel* face(int16_t cell) const { return faces_[cell - 1]; }
  const std::array<Cover*, kBoardCells>& covers() const { return covers_; }

  static QPoint CellPlace(int16_t cell);

 private:
  std::array<QLabel*, kBoardCells> faces_{};
  std::array<Cover*, kBoardCells> covers_{};
};

}  // namespace twinlark
