/*
 * Runs a records table against a fake panel and a store file in a temporary folder, and checks
 * that table, captions and file agree. A scene mostly prepares the file, loads it with GetScores,
 * then enters a time with WriteScore or stores with PutScores. A later start is a second Records
 * with a fresh panel over the same file, so whatever it shows beyond the default captions came
 * from the store. Lower times are better; an entry goes behind equal times, moves the rows below
 * it down and pushes the last one out.
 */
#include "persistence/records.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

#include "fake_records_panel.h"
#include "persistence/Registry.h"
#include "persistence/settings.h"
#include "stored_rows.h"
#include "temp_store.h"

namespace twinlark {

namespace {

using testing::FakeRecordsPanel;
using testing::Get;
using testing::MakeRows;
using testing::PanelRows;
using testing::Rows;
using testing::StoredRows;
using testing::StoreFileOf;
using testing::TempStoreTest;

class RecordsTest : public TempStoreTest {
 protected:
  // Declared before records_, which is built on a reference to it: members are destroyed in
  // reverse order, so the panel outlives the table.
  FakeRecordsPanel panel_;
  Records records_{panel_};
};

TEST_F(RecordsTest, FirstStartStoresAndLoadsTheDefaultRows) {
  records_.GetScores();
  EXPECT_EQ(records_.records(), DefaultRecords());
  EXPECT_EQ(PanelRows(panel_), DefaultRecords());
  EXPECT_EQ(StoredRows(), DefaultRecords());
  // Seeding stores rows only; the settings stay absent until something writes them.
  EXPECT_EQ(Get("Time"), QString());
  EXPECT_EQ(Get("CellShell"), QString());
  EXPECT_TRUE(panel_.calls.isEmpty());
  const QByteArray expected =
      QStringLiteral(
          "# Kestavon Twinlark: settings and records, one Name=value per line.\n"
          "# Escapes: \\\\ backslash, \\n line feed, \\r carriage return, \\t tab, "
          "\\s blank, \\uXXXX other characters.\n")
          .toUtf8() +
      StoreFileOf(DefaultRecords());
  // Compared byte for byte, so a change to the header's wording or to the order of the lines fails
  // here.
  EXPECT_EQ(storeBytes(), expected);
}

TEST_F(RecordsTest, WinAgainstTheDefaultRowsEntersWhereItBelongs) {
  const struct {
    int16_t score;
    // The row the time should enter, or nullopt when it is refused. The default times begin 200,
    // 215 and end with 450: 200 goes behind its equal into row 1, 214 still fits before 215, 449
    // takes the last row, and 450 finds only equal or better times.
    std::optional<int> row;
  } cases[] = {
      {150, 0},
      {0, 0},
      {-5, 0},
      {199, 0},
      {200, 1},
      {214, 1},
      {215, 2},
      {449, 9},
      {450, std::nullopt},
      {451, std::nullopt},
      {32767, std::nullopt},
  };
  for (const auto& c : cases) {
    // The defaults are put back for each case, as an entry of the case before would shift the
    // rows.
    setStoreBytes(StoreFileOf(DefaultRecords()));
    FakeRecordsPanel panel;
    Records records(panel);
    records.GetScores();
    const QByteArray before = storeBytes();

    const bool entered = records.WriteScore(QStringLiteral("Игрок"), c.score);

    EXPECT_EQ(entered, c.row.has_value()) << c.score;
    Rows expected = DefaultRecords();
    if (c.row) {
      // Goes from the bottom up, so that each row is copied before it is overwritten. For row 9
      // the loop does not run and the last entry is simply replaced.
      for (int r = kRecordRows - 1; r > *c.row; --r)
        expected[r] = expected[r - 1];
      expected[*c.row] = {QStringLiteral("Игрок"), QString::number(c.score)};
      // The whole log in order: blinking on, the bar moved, the window opened. Rows are 16 apart
      // from 40, so row 1 gives "top 56" and row 9 "top 184".
      EXPECT_EQ(panel.calls,
                QStringList({"blinking 1", QStringLiteral("top %1").arg(40 + 16 * *c.row), "open"}))
          << c.score << ": the bar is not shown before the first tick";
    } else {
      EXPECT_TRUE(panel.calls.isEmpty()) << c.score;
      EXPECT_EQ(storeBytes(), before) << c.score;
    }
    EXPECT_EQ(records.records(), expected) << c.score;
    EXPECT_EQ(PanelRows(panel), expected) << c.score;
    EXPECT_EQ(StoredRows(), expected) << c.score;
  }
}

TEST_F(RecordsTest, EqualTimesGoAfterAllOfThem) {
  setStoreBytes(StoreFileOf(MakeRows(
      {"a:100", "b:100", "c:100", "d:300", "e:300", "f:300", "g:300", "h:300", "i:300", "j:300"})));
  records_.GetScores();
  ASSERT_TRUE(records_.WriteScore("new", 100));
  EXPECT_EQ(records_.records()[2].name, "c");
  EXPECT_EQ(records_.records()[3], (RecordEntry{"new", "100"}));
  EXPECT_EQ(records_.records()[4].name, "d");
  // The table now reads 100 four times, then 300 six times; another 300 would belong behind the
  // last row.
  EXPECT_FALSE(records_.WriteScore("late", 300)) << "a full table of 300s keeps its rows";
}

TEST_F(RecordsTest, TwoEqualEntriesStandInAdjacentRows) {
  records_.GetScores();
  ASSERT_TRUE(records_.WriteScore("Ann", 210));
  ASSERT_TRUE(records_.WriteScore("Ann", 210));
  EXPECT_EQ(records_.records()[1], (RecordEntry{"Ann", "210"}));
  EXPECT_EQ(records_.records()[2], (RecordEntry{"Ann", "210"}));
  EXPECT_EQ(records_.records()[3], (RecordEntry{QStringLiteral("Тим Верес"), "215"}));
  // The bar marks the row just entered, at 72, not the first row with the same name and time.
  EXPECT_EQ(panel_.highlightTop, 40 + 16 * 2);
  EXPECT_EQ(StoredRows(), records_.records());
}

TEST_F(RecordsTest, NamesAreStoredUnchangedAndReadAtTheNextStart) {
  // These need care in a store of one Name=value per line: line feed, carriage return, outer
  // blanks, the equals sign, the backslash and a character outside the 16-bit range.
  const QString names[] = {QStringLiteral("Пётр\nПервый"), "  blanks  ", "a=b\\c\r",
                           QStringLiteral("\U0001F426")};
  records_.GetScores();
  // Equal times keep the order of entry, so the four names fill rows 0 to 3 ahead of the default
  // 200.
  for (const QString& name : names)
    ASSERT_TRUE(records_.WriteScore(name, 100));

  FakeRecordsPanel nextPanel;
  Records next(nextPanel);
  next.GetScores();
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(next.records()[i], (RecordEntry{names[i], "100"}));
    EXPECT_EQ(nextPanel.names[i], names[i]);
  }
}

// GetScores reads what is there and leaves the rest: the panel keeps its default captions and
// the table its empty texts, which the next PutScores turns into the stored defaults.
TEST_F(RecordsTest, StoreHoldingOnlyRowsZeroToFour) {
  setStoreBytes(
      "SName0=a\nSName1=b\nSName2=c\nSName3=d\nSName4=e\n"
      "SScore0=10\nSScore1=20\nSScore2=30\nSScore3=40\nSScore4=50\n");
  records_.GetScores();
  const Rows expectedTable = MakeRows({"a:10", "b:20", "c:30", "d:40", "e:50"});
  EXPECT_EQ(records_.records(), expectedTable);
  Rows expectedPanel = DefaultRecords();
  for (int r = 0; r < 5; ++r)
    expectedPanel[r] = expectedTable[r];
  EXPECT_EQ(PanelRows(panel_), expectedPanel);
  EXPECT_EQ(StoredRows()[5], RecordEntry{}) << "loading writes nothing when row 0 has a name";

  // The five stored rows stay, and the missing ones are filled from the panel's captions; the
  // table takes them over as well.
  records_.PutScores();
  EXPECT_EQ(StoredRows(), expectedPanel);
  EXPECT_EQ(records_.records(), expectedPanel);
}

TEST_F(RecordsTest, NamesAreReadBeforeTimesAndAnEmptyValueLeavesTheRow) {
  setStoreBytes("SName0=only a name\nSScore1=17\nSName2=\nSScore2=\n");
  records_.GetScores();
  // A name and its time load separately: the missing time stays empty in the table while the panel
  // keeps its default 200.
  EXPECT_EQ(records_.records()[0], (RecordEntry{"only a name", ""}));
  EXPECT_EQ(records_.records()[1], (RecordEntry{"", "17"}));
  EXPECT_EQ(records_.records()[2], RecordEntry{});
  EXPECT_EQ(panel_.names[0], "only a name");
  EXPECT_EQ(panel_.scores[0], "200");
  EXPECT_EQ(panel_.names[1], QStringLiteral("Тим Верес"));
  EXPECT_EQ(panel_.scores[1], "17");
}

// A copy that entered nothing since its last read writes no row of its own panel over the
// stored ones: it shows what the store holds now.
TEST_F(RecordsTest, PutScoresWithNothingEnteredKeepsTheStoredRows) {
  records_.GetScores();
  // Changes the panel alone, without WriteScore, so PutScores must not take it for an entry; the
  // stored row replaces it below.
  panel_.names[4] = "caption only";
  Rows other = DefaultRecords();
  other[2] = {"from elsewhere", "250"};
  setStoreBytes(StoreFileOf(other));
  const QByteArray before = storeBytes();
  records_.PutScores();
  EXPECT_EQ(storeBytes(), before);
  EXPECT_EQ(records_.records(), other);
  EXPECT_EQ(PanelRows(panel_), other);
}

// A best time won without a name keeps its empty name through every later start: only a
// store without row 0's name is seeded with the panel's rows.
TEST_F(RecordsTest, BestTimeWithAnEmptyNameStaysEmptyAtTheNextStarts) {
  records_.GetScores();
  ASSERT_TRUE(records_.WriteScore("", 150));
  EXPECT_EQ(records_.records()[0], (RecordEntry{"", "150"}));
  EXPECT_EQ(panel_.names[0], QString());
  // The line has to be there even with nothing after the sign, as its presence is what keeps the
  // next start from seeding.
  EXPECT_TRUE(storeBytes().contains("\nSName0=\n"));
  records_.PutScores();

  for (int start = 0; start < 2; ++start) {
    const QByteArray before = storeBytes();
    FakeRecordsPanel nextPanel;
    Records next(nextPanel);
    next.GetScores();
    next.PutScores();
    EXPECT_EQ(next.records()[0], (RecordEntry{"", "150"})) << "start " << start;
    // The fresh panel began with a default name here, so an empty caption shows that the load
    // cleared it.
    EXPECT_EQ(nextPanel.names[0], QString());
    EXPECT_EQ(nextPanel.names[1], QStringLiteral("Тим Верес"));
    EXPECT_EQ(storeBytes(), before) << "nothing seeded over the stored rows";
  }
}

// What counts as a stored table: row 0's name, even empty. Settings alone, or other rows, are
// no table, and the first start's seeding runs.
TEST_F(RecordsTest, SeedingRunsOnlyWhenRowZerosNameIsNotStored) {
  const struct {
    const char* store;
    bool seeded;
  } cases[] = {
      {"", true},
      {"Time=60\nCellShell=2\n", true},
      {"SScore0=100\n", true},
      {"SName3=Оля\n", true},
      {"SName0=\n", false},
      {"SName0=Оля\n", false},
  };
  for (const auto& c : cases) {
    setStoreBytes(c.store);
    FakeRecordsPanel panel;
    Records records(panel);
    // Calls ReadScores alone, whose true asks for seeding; GetScores would go on to write the
    // rows.
    EXPECT_EQ(records.ReadScores(), c.seeded) << c.store;
  }
}

TEST_F(RecordsTest, StoreThatKeepsNothingStillStarts) {
  const QString file = dir_.filePath("plain file");
  QFile(file).open(QIODevice::WriteOnly);
  // The configuration folder is now a plain file, so no key folder can be made below it and every
  // write of the store fails.
  qputenv("XDG_CONFIG_HOME", QFile::encodeName(file));
  records_.GetScores();
  EXPECT_EQ(PanelRows(panel_), DefaultRecords());
  // With nothing stored there is nothing to read back: the table stays empty though the panel
  // shows the defaults.
  EXPECT_EQ(records_.records(), Rows{});
  records_.PutScores();
  EXPECT_TRUE(records_.WriteScore("", 100));
  EXPECT_EQ(records_.records()[0], (RecordEntry{"", "100"}));
}

TEST_F(RecordsTest, TimesThatAreNotNumbersAreWorseThanAnyTime) {
  setStoreBytes(StoreFileOf(MakeRows(
      {"a:10", "b:+20", "c:99999", "d:5.0", "e:50", "f:60", "g:70", "h:80", "i:90", "j:100"})));
  records_.GetScores();
  // Even the largest 16-bit time goes before "+20", which does not count as a number, but behind
  // the 10 of row 0.
  ASSERT_TRUE(records_.WriteScore("x", 32767));
  EXPECT_EQ(records_.records()[1], (RecordEntry{"x", "32767"}));
  ASSERT_TRUE(records_.WriteScore("y", 11));
  EXPECT_EQ(records_.records()[1], (RecordEntry{"y", "11"}));
  // Two entries above it moved this row from 1 to 3, its text unchanged.
  EXPECT_EQ(records_.records()[3], (RecordEntry{"b", "+20"}));
}

TEST_F(RecordsTest, HugeStoredTimeDoesNotWrapBelowSixteenBits) {
  // 65736 would read as 200 if it wrapped to 16 bits.
  setStoreBytes(StoreFileOf(MakeRows({"a:65736", "b:99999999999999999999", "c:-3", "d:1", "e:1",
                                      "f:1", "g:1", "h:1", "i:1", "j:1"})));
  records_.GetScores();
  ASSERT_TRUE(records_.WriteScore("x", 300));
  // The search stops at the first worse time from the top, so 300 enters row 0 although rows
  // further down hold 1.
  EXPECT_EQ(records_.records()[0], (RecordEntry{"x", "300"}));
  EXPECT_EQ(records_.records()[1].name, "a");
}

// A name typed by hand in Latin-1 and a spoiled later copy of a setting: a start and a close
// keep the name and the good setting, now written as UTF-8.
TEST_F(RecordsTest, HandEditedLatin1NameAndTimeSurviveAStartAndAClose) {
  // The byte FC is "ü" in Latin-1 but not valid UTF-8 here, and neither are FF and FE in the
  // second "Time"; the first one, 180, is the value to be read.
  setStoreBytes("SName0=M\xFCller\nSScore0=120\nTime=180\nTime=\xFF\xFE\n");
  int16_t timeLimit = 0;
  int16_t cellShell = 0;
  ReadSettings(timeLimit, cellShell);
  records_.GetScores();
  EXPECT_EQ(timeLimit, 180);
  EXPECT_EQ(records_.records()[0], (RecordEntry{QStringLiteral("Müller"), "120"}));
  EXPECT_EQ(panel_.names[0], QStringLiteral("Müller"));

  WriteSettings(timeLimit, cellShell);
  // Row 1 has no time yet, so 130 enters there, behind the 120 of the hand-typed row.
  ASSERT_TRUE(records_.WriteScore("new", 130));
  const QByteArray after = storeBytes();
  EXPECT_TRUE(after.contains(QStringLiteral("SName0=Müller\n").toUtf8())) << after.constData();
  EXPECT_TRUE(after.contains("\nTime=180\n")) << after.constData();
  EXPECT_EQ(Get("SName1"), "new");
}

// Needs no load and no entry before it: the fake's bar starts hidden, so the first tick shows it
// and the second hides it.
TEST_F(RecordsTest, BlinkingTickFlipsTheBar) {
  records_.BlinkingTick();
  EXPECT_TRUE(panel_.highlightVisible);
  records_.BlinkingTick();
  EXPECT_FALSE(panel_.highlightVisible);
}

}  // namespace
}  // namespace twinlark
