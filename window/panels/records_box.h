#pragma once

#include <array>
#include <cstdint>

#include "persistence/records.h"

namespace twinlark {

class ElidedLabel;
class GameLabel;
class Panel;
class Shape;

// Row r of records_box lies at y = 40 + 16 r.
inline constexpr int kRecordRowTop = 40;
inline constexpr int kRecordRowStep = 16;

// The rows of records_box: row r shows the name rec_n(r) at x = 80 and the time rec_s(r) at
// x = 208, beside its rank label (a name too long for its row is cut with
// "…" and shown whole as a tool tip); the highlight bar Shape2 lies behind
// them all, shown at creation.
class RecordsBox {
 public:
  explicit RecordsBox(Panel& box);

  ElidedLabel& name(int row) const { return *names_[row]; }
  GameLabel& score(int row) const { return *scores_[row]; }
  Shape& highlight() const { return *highlight_; }
  // The row that the highlight bar lies on.
  int highlightedRow() const;

 private:
  std::array<ElidedLabel*, kRecordRows> names_{};
  std::array<GameLabel*, kRecordRows> scores_{};
  Shape* highlight_;
};

}  // namespace twinlark
