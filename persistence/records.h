#pragma once

#include <QString>
#include <array>
#include <cstdint>

#include "persistence/records_panel.h"

namespace twinlark {

inline constexpr int kRecordRows = 10;

struct RecordEntry {
  QString name;
  QString score;

  friend bool operator==(const RecordEntry&, const RecordEntry&) = default;
};

// The ten rows the panel shows before anything is stored, best first.
const std::array<RecordEntry, kRecordRows>& DefaultRecords();

// The records table: the rows in memory, the panel's captions and the store kept in step.
class Records {
 public:
  explicit Records(RecordsPanel& panel);

  void GetScores();
  void PutScores();
  // Enters a winning time; false when it does not belong in the table (nothing changes then).
  bool WriteScore(const QString& name, int16_t score);
  void UpdateRecords(int16_t WinNum);
  // The Timer event of blinking.
  void BlinkingTick();

  const std::array<RecordEntry, kRecordRows>& records() const { return records_; }

 private:
  void ReadRows();

  RecordsPanel& panel_;
  std::array<RecordEntry, kRecordRows> records_;
};

}  // namespace twinlark
