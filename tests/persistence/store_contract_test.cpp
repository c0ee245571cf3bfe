// What every backing of the store keeps, the store file and the registry alike.
#include <gtest/gtest.h>

#include <QString>
#include <cstdint>

#include "fake_records_panel.h"
#include "own_store.h"
#include "persistence/Registry.h"
#include "persistence/records.h"
#include "persistence/settings.h"

namespace twinlark {
namespace {

using testing::OwnStoreTest;

QString Get(const QString& name) {
  return GetRegString(HKEY_CURRENT_USER, kKeyPath, name);
}
void Put(const QString& name, const QString& data) {
  PutRegString(HKEY_CURRENT_USER, kKeyPath, name, data);
}

class StoreContractTest : public OwnStoreTest {};

TEST_F(StoreContractTest, MissingKeyAndMissingValueReadAsEmpty) {
  EXPECT_EQ(Get("Time"), QString());
  // This write brings the key into being, so the next read meets an existing key that lacks the
  // value, while the read before it met no key at all.
  Put("CellShell", "2");
  EXPECT_EQ(Get("Time"), QString());
  EXPECT_EQ(Get("CellShell"), "2");
}

// Lengths count UTF-16 code units, as the game holds its texts.
TEST_F(StoreContractTest, LongestTextReadsWholeAndOneMoreReadsEmpty) {
  // One bird is a surrogate pair, two units: 127 of them make 254, the longest text that reads
  // back, and one more letter makes 255. A limit counted in characters or in UTF-8 bytes would
  // fail these rows or the Cyrillic ones.
  const QString emoji = QStringLiteral("\U0001F426");
  const struct {
    const char* what;
    QString text;
    bool readsBack;
  } cases[] = {
      {"empty", QString(), true},
      {"one", "x", true},
      {"254 latin", QString(254, u'a'), true},
      {"255 latin", QString(255, u'a'), false},
      {"254 cyrillic", QString(254, u'Ж'), true},
      {"255 cyrillic", QString(255, u'Ж'), false},
      {"127 surrogate pairs", emoji.repeated(127), true},
      {"127 pairs and one", emoji.repeated(127) + u'a', false},
      {"253 blanks and a backslash", QString(253, u' ') + u'\\', true},
      {"300", QString(300, u'b'), false},
  };
  for (const auto& c : cases) {
    // The earlier text makes a lost write visible: if the too long text were dropped and the old
    // value kept, Get would return "before" and not an empty text.
    Put("SName3", "before");
    Put("SName3", c.text);
    EXPECT_EQ(Get("SName3"), c.readsBack ? c.text : QString()) << c.what;
  }
}

// A player's name keeps every character, whatever the system's code page.
TEST_F(StoreContractTest, NamesKeepEveryCharacter) {
  const QString texts[] = {
      QStringLiteral("Тим Верес"),
      QStringLiteral("\U0001F426 bird"),
      "line\nbreak",
      "\r\n",
      "C:\\games\\",
      "@Variant(\\0\\0\\0\\x7f)",
      "@bob",
      " ",
      "a=b",
      "\"quoted\"",
  };
  for (const QString& text : texts) {
    Put("SName1", text);
    EXPECT_EQ(Get("SName1"), text) << text.toStdString();
  }
}

TEST_F(StoreContractTest, ValueNamesWithSeparatorsRoundTrip) {
  const QString names[] = {"a=b", "=", "#hash", ";semi", "[x]", " blank", "slash/ed", "Имя"};
  // All names are written before the first is read, so two names that fell together in the store,
  // say by being cut at a separator, would show as one value overwriting the other.
  for (const QString& name : names)
    Put(name, "value of " + name);
  for (const QString& name : names)
    EXPECT_EQ(Get(name), "value of " + name) << name.toStdString();
}

TEST_F(StoreContractTest, OnlyTheCurrentUsersBranchKeepsValues) {
  PutRegString(0x80000002u, kKeyPath, "Time", "60");
  EXPECT_EQ(GetRegString(0x80000002u, kKeyPath, "Time"), QString());
  // The write under the other root must not land in the current user's key either.
  EXPECT_EQ(Get("Time"), QString());
  PutRegString(HKEY_CURRENT_USER, "Kestavon\\Twinlark", "Time", "60");
  EXPECT_EQ(Get("Time"), "60") << "the trailing backslash does not make another key";
}

// Closing the window writes the two settings; the next start reads them.
TEST_F(StoreContractTest, SettingsWrittenAtShutDownAreReadAtTheNextStart) {
  int16_t timeLimit = 0;
  int16_t cellShell = 0;
  // Reading the empty store first shows that both variables are still 0, so the 180 and 2 read
  // later can only come from what WriteSettings stored.
  ReadSettings(timeLimit, cellShell);
  EXPECT_EQ(timeLimit, 0);
  EXPECT_EQ(cellShell, 0);
  WriteSettings(180, 2);
  EXPECT_EQ(Get("Time"), "180");
  EXPECT_EQ(Get("CellShell"), "2");
  ReadSettings(timeLimit, cellShell);
  EXPECT_EQ(timeLimit, 180);
  EXPECT_EQ(cellShell, 2);
}

TEST_F(StoreContractTest, FirstStartStoresTheDefaultRowsForTheNextStart) {
  testing::FakeRecordsPanel panel;
  Records records(panel);
  // On an empty store GetScores also writes the ten default rows. The loop reads them back through
  // Get, as plain texts under SName0 to SName9 and SScore0 to SScore9, so it does not rely on the
  // object that wrote them.
  records.GetScores();
  for (int row = 0; row < 10; ++row) {
    EXPECT_EQ(Get(QStringLiteral("SName%1").arg(row)), DefaultRecords()[row].name) << row;
    EXPECT_EQ(Get(QStringLiteral("SScore%1").arg(row)), DefaultRecords()[row].score) << row;
  }
  EXPECT_EQ(Get("Time"), QString()) << "the settings wait for the shut-down";
  // A second Records stands for the next start: it shares the store with the first, but none of
  // its rows in memory.
  Records next(panel);
  next.GetScores();
  EXPECT_EQ(next.records(), DefaultRecords());
}

}  // namespace
}  // namespace twinlark
