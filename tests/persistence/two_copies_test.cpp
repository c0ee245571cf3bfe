// Two copies of the game on one store, each with its own table and panel, their calls
// interleaved as two running games would make them.

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>

#include "fake_records_panel.h"
#include "lock_holder.h"
#include "persistence/Registry.h"
#include "persistence/records.h"
#include "persistence/settings.h"
#include "stored_rows.h"
#include "temp_store.h"

namespace twinlark {
namespace {

using testing::FakeRecordsPanel;
using testing::LockHolder;
using testing::MakeRows;
using testing::PanelRows;
using testing::Rows;
using testing::StoredRows;
using testing::TempStoreTest;

const QString kTim = QStringLiteral("Тим Верес");

// One running copy: its records panel and table, started on the store as it is.
struct Copy {
  Copy() { records.GetScores(); }
  FakeRecordsPanel panel;
  Records records{panel};
};

Rows DefaultsWith(std::initializer_list<std::pair<int, RecordEntry>> entries) {
  Rows rows = DefaultRecords();
  for (const auto& [row, entry] : entries) {
    for (int r = kRecordRows - 1; r > row; --r)
      rows[r] = rows[r - 1];
    rows[row] = entry;
  }
  return rows;
}

using TwoCopiesTest = TempStoreTest;

TEST_F(TwoCopiesTest, CloseOfACopyThatEnteredNothingKeepsTheOthersRecord) {
  Copy a;
  Copy b;
  ASSERT_TRUE(a.records.WriteScore("Copy A", 150));
  WriteSettings(60, 1);  // A's close
  b.records.PutScores();
  WriteSettings(120, 2);  // B's close: the settings are whoever closed last
  const Rows expected = DefaultsWith({{0, {"Copy A", "150"}}});
  EXPECT_EQ(StoredRows(), expected);
  EXPECT_EQ(PanelRows(b.panel), expected) << "B shows the rows it found";
  EXPECT_EQ(b.records.records(), expected);
  int16_t timeLimit = 0;
  int16_t cellShell = 0;
  ReadSettings(timeLimit, cellShell);
  EXPECT_EQ(timeLimit, 120);
  EXPECT_EQ(cellShell, 2);
}

TEST_F(TwoCopiesTest, BothEnterAndBothRecordsStayInOrder) {
  const struct {
    const char* what;
    int16_t a;
    int16_t b;
    Rows expected;
    int bRow;
  } cases[] = {
      {"B's time is worse", 150, 160, DefaultsWith({{0, {"A", "150"}}, {1, {"B", "160"}}}), 1},
      {"B's time is better", 160, 150, DefaultsWith({{0, {"B", "150"}}, {1, {"A", "160"}}}), 0},
      {"equal times, the older first", 150, 150,
       DefaultsWith({{0, {"A", "150"}}, {1, {"B", "150"}}}), 1},
      {"equal to a stored time", 200, 200, DefaultsWith({{1, {"A", "200"}}, {2, {"B", "200"}}}), 2},
  };
  for (const auto& c : cases) {
    setStoreBytes({});
    Copy a;
    Copy b;
    ASSERT_TRUE(a.records.WriteScore("A", c.a)) << c.what;
    ASSERT_TRUE(b.records.WriteScore("B", c.b)) << c.what;
    a.records.PutScores();
    b.records.PutScores();
    EXPECT_EQ(StoredRows(), c.expected) << c.what;
    EXPECT_EQ(PanelRows(a.panel), c.expected) << c.what;
    EXPECT_EQ(PanelRows(b.panel), c.expected) << c.what;
    EXPECT_EQ(b.panel.highlightTop, 40 + 16 * c.bRow) << c.what << ": B's bar is on B's row";
  }
}

TEST_F(TwoCopiesTest, EntryThatTheOthersRecordPushesOutIsShownWithoutABar) {
  Copy a;
  Copy b;
  ASSERT_TRUE(a.records.WriteScore("A", 100));
  const QByteArray afterA = storeBytes();
  ASSERT_TRUE(b.records.WriteScore("B", 420)) << "420 still has a place in B's own table";
  const Rows expected = DefaultsWith({{0, {"A", "100"}}});
  EXPECT_EQ(storeBytes(), afterA);
  EXPECT_EQ(PanelRows(b.panel), expected);
  EXPECT_EQ(b.panel.calls, QStringList{"open"});
  b.records.PutScores();
  EXPECT_EQ(StoredRows(), expected) << "the entry does not come back at the close";
}

// While the other copy holds the lock the entry stays in this copy's table and panel, and the
// next write, here the close, puts it among the rows stored meanwhile, once.
TEST_F(TwoCopiesTest, EntryMadeWhileTheOtherHoldsTheLockIsStoredAtTheNextWrite) {
  Copy a;
  Copy b;
  {
    LockHolder other(storePath() + ".lock");
    ASSERT_TRUE(other.TryLock());
    ASSERT_TRUE(b.records.WriteScore("B", 260));
    EXPECT_EQ(StoredRows(), DefaultRecords());
    EXPECT_EQ(PanelRows(b.panel), DefaultsWith({{3, {"B", "260"}}}));
    EXPECT_EQ(b.panel.highlightTop, 40 + 16 * 3);
  }
  ASSERT_TRUE(a.records.WriteScore("A", 150));
  b.records.PutScores();
  const Rows expected = DefaultsWith({{0, {"A", "150"}}, {4, {"B", "260"}}});
  EXPECT_EQ(StoredRows(), expected);
  EXPECT_EQ(PanelRows(b.panel), expected);
  b.records.PutScores();
  a.records.PutScores();
  EXPECT_EQ(StoredRows(), expected) << "no entry is merged twice";
}

// Rows stored by hand with gaps: what the store lacks is filled from this copy's last read,
// and nothing of it is doubled by an entry.
TEST_F(TwoCopiesTest, EntryIntoAStoreWithMissingRowsDoublesNoRow) {
  setStoreBytes("SName0=a\nSScore0=10\nSName1=b\nSScore1=20\n");
  Copy a;
  ASSERT_TRUE(a.records.WriteScore("x", 5));
  const Rows expected =
      MakeRows({"x:5", "a:10", "b:20", kTim + ":250", kTim + ":275", kTim + ":300", kTim + ":315",
                kTim + ":350", kTim + ":375", kTim + ":400"});
  EXPECT_EQ(StoredRows(), expected);
  EXPECT_EQ(PanelRows(a.panel), expected);
}

}  // namespace
}  // namespace twinlark
