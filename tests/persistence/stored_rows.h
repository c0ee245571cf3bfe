/*
 * Lets tests compare the record rows wherever they stand: in the store, on a fake panel, in short
 * texts or as the bytes of a store file. The helpers share one fixed-size array type, so both
 * sides of a comparison fit a single EXPECT_EQ. PrintTo spells out the entries when they differ.
 */
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <array>
#include <ostream>

#include "fake_records_panel.h"
#include "persistence/Registry.h"
#include "persistence/records.h"

namespace twinlark {

inline void PrintTo(const RecordEntry& e, std::ostream* os) {
  *os << '"' << e.name.toStdString() << "\":\"" << e.score.toStdString() << '"';
}

namespace testing {

using Rows = std::array<RecordEntry, kRecordRows>;

inline QString Get(const QString& name) {
  return GetRegString(HKEY_CURRENT_USER, kKeyPath, name);
}

// The ten rows in the store, as the next start reads them.
inline Rows StoredRows() {
  Rows rows;
  for (int r = 0; r < kRecordRows; ++r) {
    rows[r] = {Get(QStringLiteral("SName%1").arg(r)), Get(QStringLiteral("SScore%1").arg(r))};
  }
  return rows;
}

inline Rows PanelRows(const FakeRecordsPanel& panel) {
  Rows rows;
  for (int r = 0; r < kRecordRows; ++r)
    rows[r] = {panel.names[r], panel.scores[r]};
  return rows;
}

// Rows from "name:score" texts.
inline Rows MakeRows(const QStringList& rows) {
  Rows out;
  for (int r = 0; r < kRecordRows && r < rows.size(); ++r) {
    // The last colon splits, so a name may hold colons itself: "a:b:5" gives the name a:b and the
    // score 5.
    const qsizetype colon = rows[r].lastIndexOf(u':');
    out[r] = {rows[r].left(colon), rows[r].mid(colon + 1)};
  }
  return out;
}

// All names come before all scores, which matters to a byte-for-byte comparison.
inline QByteArray StoreFileOf(const Rows& rows) {
  QByteArray file;
  for (int r = 0; r < kRecordRows; ++r)
    file += "SName" + QByteArray::number(r) + '=' + rows[r].name.toUtf8() + '\n';
  for (int r = 0; r < kRecordRows; ++r)
    file += "SScore" + QByteArray::number(r) + '=' + rows[r].score.toUtf8() + '\n';
  return file;
}

}  // namespace testing
}  // namespace twinlark
