#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QTimer>
#include <array>
#include <chrono>
#include <cstdint>
#include <optional>
#include <vector>

#include "persistence/Registry.h"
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
// A write never waits for another copy that holds the store: it is tried again from the event
// loop until it gets through. The close's write waits for it once, up to kShutDownLockWait;
// a table that goes without that write stores what it still owes then, waiting as long.
class Records {
 public:
  explicit Records(RecordsPanel& panel);
  ~Records();
  Records(const Records&) = delete;
  Records& operator=(const Records&) = delete;

  void GetScores();
  // GetScores without its write: true when the store held no name of row 0, and the rows now
  // shown (at a first start, the defaults) are for a PutScores to store.
  bool ReadScores();
  void PutScores();
  // The close's write: the rows and alsoWrite (the settings) in one batch, waiting up to wait
  // for another copy that holds the store. A store still held after
  // the wait is said on stderr with what was not stored, and the table's end does not wait for
  // it again. Without alsoWrite, only rows owed are written.
  void StoreAtShutDown(const QList<QPair<QString, QString>>& alsoWrite,
                       std::chrono::milliseconds wait);
  // Enters a winning time; false when it does not belong in the table (nothing changes then).
  bool WriteScore(const QString& name, int16_t score);
  void UpdateRecords(int16_t WinNum);
  // The Timer event of blinking.
  void BlinkingTick();

  const RecordRows& records() const { return records_; }
  // Whether rows shown are not yet in the store.
  bool owed() const { return owed_; }

 private:
  bool ReadRows();
  RecordRows Captions() const;
  void ShowRows(const RecordRows& rows);
  void ShutDownWrite(const QList<QPair<QString, QString>>& alsoWrite,
                     std::chrono::milliseconds wait, bool show);
  std::optional<int> Save(std::chrono::milliseconds wait, bool show,
                          const QList<QPair<QString, QString>>& alsoWrite = {});
  void Retry();

  RecordsPanel& panel_;
  RecordRows records_;
  // The captions as the store gave them at the last read or write of the table.
  std::optional<RecordRows> stored_;
  // The rows this copy entered since then, oldest first.
  std::vector<RecordEntry> entered_;
  bool owed_ = false;
  RegWrite lastWrite_ = RegWrite::stored;
  // The close waited for the store and did not get it.
  bool closeWaitedInVain_ = false;
  QTimer retry_;
};

// Every records table of the process stores what it owes, waiting up to wait for the store:
// for an end of the process that skips the window's shut-down, as "Выход" does.
void StoreOwedRecords(std::chrono::milliseconds wait);

}  // namespace twinlark
