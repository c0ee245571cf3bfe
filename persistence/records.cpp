#include "persistence/records.h"

#include <QCoreApplication>
#include <QList>
#include <QPair>
#include <QStringList>
#include <algorithm>
#include <optional>

#include "persistence/Registry.h"
#include "persistence/stored_number.h"

namespace twinlark {
namespace {

// A store held by another copy is tried again this often.
constexpr std::chrono::milliseconds kRetryInterval{100};

// The tables alive in the process, for StoreOwedRecords.
std::vector<Records*>& LiveTables() {
  static std::vector<Records*> tables;
  return tables;
}

QString NameValue(int row) {
  return QStringLiteral("SName%1").arg(row);
}
QString ScoreValue(int row) {
  return QStringLiteral("SScore%1").arg(row);
}

// A stored time that is empty or not a number counts as worse than any time.
bool IsWorseThan(const QString& storedScore, int16_t score) {
  const std::optional<int64_t> stored = ParseStoredNumber(storedScore);
  return !stored || *stored > score;
}

// Puts entry where the table's rule puts it: after every row with a time not worse than its
// own, the rows below moving down and the last one dropping out. Gives its row, or kRecordRows
// when it does not enter and nothing changed.
int InsertRow(RecordRows& rows, const RecordEntry& entry) {
  const std::optional<int64_t> parsed = ParseStoredNumber(entry.score);
  const auto score = static_cast<int16_t>(parsed.value_or(0));
  int row = 0;
  while (row < kRecordRows && !IsWorseThan(rows[row].score, score))
    ++row;
  if (row == kRecordRows)
    return row;
  for (int r = kRecordRows - 1; r > row; --r)
    rows[r] = rows[r - 1];
  rows[row] = entry;
  return row;
}

QStringList ValueNames() {
  QStringList names;
  for (int r = 0; r < kRecordRows; ++r)
    names.append(NameValue(r));
  for (int r = 0; r < kRecordRows; ++r)
    names.append(ScoreValue(r));
  return names;
}

// Names first, then times, in the order of ValueNames.
QList<QPair<QString, QString>> ValuesOf(const RecordRows& rows) {
  QList<QPair<QString, QString>> values;
  values.reserve(2 * kRecordRows);
  for (int r = 0; r < kRecordRows; ++r)
    values.append({NameValue(r), rows[r].name});
  for (int r = 0; r < kRecordRows; ++r)
    values.append({ScoreValue(r), rows[r].score});
  return values;
}

}  // namespace

const std::array<RecordEntry, kRecordRows>& DefaultRecords() {
  static const std::array<RecordEntry, kRecordRows> rows = [] {
    const int scores[kRecordRows] = {200, 215, 250, 275, 300, 315, 350, 375, 400, 450};
    std::array<RecordEntry, kRecordRows> defaults;
    for (int r = 0; r < kRecordRows; ++r) {
      defaults[r] = {QStringLiteral("Тим Верес"), QString::number(scores[r])};
    }
    return defaults;
  }();
  return rows;
}

Records::Records(RecordsPanel& panel) : panel_(panel) {
  retry_.setSingleShot(true);
  retry_.setInterval(kRetryInterval);
  retry_.callOnTimeout([this] { Retry(); });
  LiveTables().push_back(this);
}

// The panel may be gone already (the window's labels go before its table): only the store is
// written.
Records::~Records() {
  std::erase(LiveTables(), this);
  if (!closeWaitedInVain_)
    ShutDownWrite({}, kShutDownLockWait, false);
}

void StoreOwedRecords(std::chrono::milliseconds wait) {
  for (Records* table : LiveTables())
    table->StoreAtShutDown({}, wait);
}

// Only a store without row 0's name is seeded: a stored empty name, even in row 0, is a name
// like any other. PutScores reads the rows back without coming here again.
void Records::GetScores() {
  if (ReadScores())
    PutScores();
}

bool Records::ReadScores() {
  const bool stored = ReadRows();
  stored_ = Captions();
  return !stored;
}

// The row is found in this copy's table; the save may then place it among rows that another
// copy stored meanwhile, or push it out, and the panel shows where it ended up.
bool Records::WriteScore(const QString& name, int16_t score) {
  const RecordEntry entry{name, QString::number(score)};
  const int row = InsertRow(records_, entry);
  if (row == kRecordRows)
    return false;
  entered_.push_back(entry);
  const int shown = Save(std::chrono::milliseconds::zero(), true).value_or(row);
  if (shown < kRecordRows) {
    UpdateRecords(static_cast<int16_t>(shown));
  } else {
    panel_.OpenRecords();
  }
  return true;
}

void Records::UpdateRecords(int16_t WinNum) {
  for (int r = 0; r < kRecordRows; ++r) {
    panel_.SetNameCaption(r, records_[r].name);
    panel_.SetScoreCaption(r, records_[r].score);
  }
  panel_.SetBlinkingEnabled(true);
  panel_.SetHighlightTop(static_cast<int16_t>(40 + 16 * WinNum));
  panel_.OpenRecords();
}

void Records::BlinkingTick() {
  panel_.SetHighlightVisible(!panel_.HighlightVisible());
}

// Names first, then times; a value that is missing or unreadable leaves the field and the
// caption, a stored one, even empty, takes its place. True when row 0's name was stored.
bool Records::ReadRows() {
  bool firstName = false;
  for (int r = 0; r < kRecordRows; ++r) {
    const std::optional<QString> name = FindRegString(HKEY_CURRENT_USER, kKeyPath, NameValue(r));
    if (!name)
      continue;
    firstName = firstName || r == 0;
    records_[r].name = *name;
    panel_.SetNameCaption(r, *name);
  }
  for (int r = 0; r < kRecordRows; ++r) {
    const std::optional<QString> score = FindRegString(HKEY_CURRENT_USER, kKeyPath, ScoreValue(r));
    if (!score)
      continue;
    records_[r].score = *score;
    panel_.SetScoreCaption(r, *score);
  }
  return firstName;
}

RecordRows Records::Captions() const {
  RecordRows rows;
  for (int r = 0; r < kRecordRows; ++r)
    rows[r] = {panel_.NameCaption(r), panel_.ScoreCaption(r)};
  return rows;
}

void Records::ShowRows(const RecordRows& rows) {
  for (int r = 0; r < kRecordRows; ++r) {
    panel_.SetNameCaption(r, rows[r].name);
    panel_.SetScoreCaption(r, rows[r].score);
  }
}

void Records::PutScores() {
  Save(std::chrono::milliseconds::zero(), true);
}

void Records::StoreAtShutDown(const QList<QPair<QString, QString>>& alsoWrite,
                              std::chrono::milliseconds wait) {
  ShutDownWrite(alsoWrite, wait, true);
}

void Records::ShutDownWrite(const QList<QPair<QString, QString>>& alsoWrite,
                            std::chrono::milliseconds wait, bool show) {
  if (alsoWrite.isEmpty() && !owed_)
    return;
  const qsizetype entered = qsizetype(entered_.size());
  const bool owed = owed_;
  Save(wait, show, alsoWrite);
  closeWaitedInVain_ = lastWrite_ == RegWrite::busy;
  if (!closeWaitedInVain_)
    return;
  QStringList lost;
  if (!alsoWrite.isEmpty())
    lost.append(QStringLiteral("the settings"));
  if (entered > 0)
    lost.append(entered == 1 ? QStringLiteral("the record entered")
                             : QStringLiteral("the %1 records entered").arg(entered));
  else if (owed)
    lost.append(QStringLiteral("the records table"));
  NoteUnstoredValues(HKEY_CURRENT_USER, kKeyPath,
                     QStringLiteral("another copy of the game held it for all of the %1 s the "
                                    "close waits; not stored: %2")
                         .arg(std::chrono::duration<double>(wait).count())
                         .arg(lost.join(QStringLiteral(", "))));
}

// The rows entered meanwhile find their places among the stored ones, and the bar follows the
// newest (a panel no longer shown keeps it hidden).
void Records::Retry() {
  const bool entering = !entered_.empty();
  const std::optional<int> newest = Save(std::chrono::milliseconds::zero(), true);
  if (entering && newest && *newest < kRecordRows)
    panel_.SetHighlightTop(static_cast<int16_t>(40 + 16 * *newest));
}

// One step under the store's lock: the stored rows are read again (a value that is missing or
// unreadable keeps the caption of the last read), the rows entered since are put in by the
// table's rule, and the result is written in one batch, which a crash leaves whole or not at
// all. A copy that entered nothing writes only values the store lacks. Gives the row of the
// newest entry after the merge, kRecordRows when the stored rows pushed it out, nothing when the
// store could not be read and written: the table and the panel then keep their rows, and the
// entries wait for the next write, or, while another copy holds the store, for a retry from the
// event loop.
std::optional<int> Records::Save(std::chrono::milliseconds wait, bool show,
                                 const QList<QPair<QString, QString>>& alsoWrite) {
  if (!stored_)
    stored_ = Captions();
  RecordRows merged;
  int newest = kRecordRows;
  const RegWrite result = UpdateRegStrings(
      HKEY_CURRENT_USER, kKeyPath, ValueNames(),
      [&](const QList<std::optional<QString>>& stored) {
        merged = *stored_;
        for (int r = 0; r < kRecordRows; ++r) {
          if (stored[r])
            merged[r].name = *stored[r];
          if (stored[kRecordRows + r])
            merged[r].score = *stored[kRecordRows + r];
        }
        for (const RecordEntry& entry : entered_)
          newest = InsertRow(merged, entry);
        const QList<QPair<QString, QString>> values = ValuesOf(merged);
        const bool unchanged =
            std::equal(values.begin(), values.end(), stored.begin(), stored.end(),
                       [](const auto& value, const std::optional<QString>& text) {
                         return text && value.second == *text;
                       });
        return alsoWrite + (unchanged ? QList<QPair<QString, QString>>() : values);
      },
      wait);
  lastWrite_ = result;
  owed_ = result != RegWrite::stored;
  // Without an event loop there is none to try again from: the next write tries.
  if (result == RegWrite::busy && QCoreApplication::instance() != nullptr)
    retry_.start();
  if (owed_)
    return std::nullopt;
  retry_.stop();
  entered_.clear();
  stored_ = merged;
  records_ = merged;
  if (show)
    ShowRows(merged);
  return newest;
}

}  // namespace twinlark
