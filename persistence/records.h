#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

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

using RecordRows = std::array<RecordEntry, kRecordRows>;

// The records table: the rows in memory, the panel's captions and the store kept in step.
// Another copy of the game may store rows of its own while this one runs: every write of the
// table merges the rows this copy entered into the rows stored at that moment, so that neither
// copy's records are lost.
class Records {
 public:
  explicit Records(RecordsPanel& panel);

  void GetScores();
  // GetScores without its write: true when the store held no table, and the default rows now
  // shown are for a PutScores to store.
  bool ReadScores();
  void PutScores();
  // Enters a winning time; false when it does not belong in the table (nothing changes then).
  bool WriteScore(const QString& name, int16_t score);
  void UpdateRecords(int16_t WinNum);
  // The Timer event of blinking.
  void BlinkingTick();

  const RecordRows& records() const { return records_; }

 private:
  void ReadRows();
  RecordRows Captions() const;
  void ShowRows(const RecordRows& rows);
  std::optional<int> Save();

  RecordsPanel& panel_;
  RecordRows records_;
  // The captions as the store gave them at the last read or write of the table.
  std::optional<RecordRows> stored_;
  // The rows this copy entered since then, oldest first.
  std::vector<RecordEntry> entered_;
};

}  // namespace twinlark
