#include "persistence/records.h"

#include <QList>
#include <QPair>
#include <optional>

#include "persistence/Registry.h"
#include "persistence/stored_number.h"

namespace twinlark {
namespace {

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

Records::Records(RecordsPanel& panel) : panel_(panel) {}

// A row 0 whose name reads back empty (a best time won without a name, a store that keeps
// nothing) gets one round of writing the panel and reading it back, never more: PutScores
// reads the rows without coming back here. A first start still stores and loads the defaults.
void Records::GetScores() {
  ReadRows();
  if (records_[0].name.isEmpty())
    PutScores();
}

bool Records::WriteScore(const QString& name, int16_t score) {
  int row = 0;
  while (row < kRecordRows && !IsWorseThan(records_[row].score, score))
    ++row;
  if (row == kRecordRows)
    return false;
  for (int r = kRecordRows - 1; r > row; --r)
    records_[r] = records_[r - 1];
  records_[row] = {name, QString::number(score)};
  UpdateRecords(static_cast<int16_t>(row));
  PutScores();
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

// Names first, then times; a value that reads as empty leaves the field and the caption.
void Records::ReadRows() {
  for (int r = 0; r < kRecordRows; ++r) {
    const QString name = GetRegString(HKEY_CURRENT_USER, kKeyPath, NameValue(r));
    if (name.isEmpty())
      continue;
    records_[r].name = name;
    panel_.SetNameCaption(r, name);
  }
  for (int r = 0; r < kRecordRows; ++r) {
    const QString score = GetRegString(HKEY_CURRENT_USER, kKeyPath, ScoreValue(r));
    if (score.isEmpty())
      continue;
    records_[r].score = score;
    panel_.SetScoreCaption(r, score);
  }
}

// The panel's captions, not the table, in one batch: a crash leaves all old rows or all new.
// Only a write that reached the store is read back: the table and the panel keep their new
// rows when the store cannot take them.
void Records::PutScores() {
  QList<QPair<QString, QString>> values;
  values.reserve(2 * kRecordRows);
  for (int r = 0; r < kRecordRows; ++r)
    values.append({NameValue(r), panel_.NameCaption(r)});
  for (int r = 0; r < kRecordRows; ++r)
    values.append({ScoreValue(r), panel_.ScoreCaption(r)});
  if (PutRegStringsChecked(HKEY_CURRENT_USER, kKeyPath, values))
    ReadRows();
}

}  // namespace twinlark
