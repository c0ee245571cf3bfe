/*
 * Checks how stored texts turn into the game's two 16-bit settings. The parser tests need no
 * store: they pin which texts count as numbers and which of those fit int16_t. The settings tests
 * fill a temporary store, through WriteSettings or as raw bytes, and let ReadSettings load two
 * variables. A text that is missing or refused leaves its variable alone, so the value a variable
 * starts with decides what a test can prove.
 */
#include "persistence/settings.h"

#include <gtest/gtest.h>

#include <QString>

#include "persistence/Registry.h"
#include "persistence/stored_number.h"
#include "temp_store.h"

namespace twinlark {
namespace {

using testing::TempStoreTest;

// The one rule for every number in the store.
TEST(StoredNumberTest, OnlyPlainDecimalIntegersAreNumbers) {
  // Digits beyond int64_t saturate instead of being refused, and the negative end stops at -max,
  // one above the type's minimum. Signs other than a leading minus, blanks, fractions, exponents
  // and non-ASCII digits make the whole text no number; 12abc does not yield 12.
  const struct {
    const char* text;
    std::optional<int64_t> number;
  } cases[] = {
      {"0", 0},
      {"300", 300},
      {"-5", -5},
      {"-0", 0},
      {"0300", 300},
      {"32768", 32768},
      {"99999", 99999},
      {"99999999999999999999999", std::numeric_limits<int64_t>::max()},
      {"-99999999999999999999999", -std::numeric_limits<int64_t>::max()},
      {"", std::nullopt},
      {"-", std::nullopt},
      {"+5", std::nullopt},
      {" 5", std::nullopt},
      {"5 ", std::nullopt},
      {"5.0", std::nullopt},
      {"1e3", std::nullopt},
      {"0x10", std::nullopt},
      {"--5", std::nullopt},
      {"٣", std::nullopt},
      {"12abc", std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ParseStoredNumber(QString::fromUtf8(c.text)), c.number) << c.text;
  }
}

TEST(StoredNumberTest, SettingsTakeOnlyTheSixteenBitRange) {
  EXPECT_EQ(ParseStoredInt16(u"32767"), int16_t{32767});
  EXPECT_EQ(ParseStoredInt16(u"-32768"), int16_t{-32768});
  EXPECT_EQ(ParseStoredInt16(u"32768"), std::nullopt);
  EXPECT_EQ(ParseStoredInt16(u"-32769"), std::nullopt);
  // 65836 - 65536 = 300, a believable time limit, so a plain cast to 16 bits would hide the bad
  // text.
  EXPECT_EQ(ParseStoredInt16(u"65836"), std::nullopt) << "must not wrap to 300";
}

class SettingsTest : public TempStoreTest {};

TEST_F(SettingsTest, NothingStoredKeepsZero) {
  int16_t timeLimit = 0;
  int16_t cellShell = 0;
  ReadSettings(timeLimit, cellShell);
  EXPECT_EQ(timeLimit, 0);
  EXPECT_EQ(cellShell, 0);
  EXPECT_FALSE(QFile::exists(storePath())) << "reading creates nothing";
}

TEST_F(SettingsTest, WrittenSettingsAreReadAtTheNextStart) {
  WriteSettings(180, 2);
  EXPECT_TRUE(storeBytes().endsWith("\nTime=180\nCellShell=2\n")) << storeBytes().constData();
  int16_t timeLimit = 0;
  int16_t cellShell = 0;
  ReadSettings(timeLimit, cellShell);
  EXPECT_EQ(timeLimit, 180);
  EXPECT_EQ(cellShell, 2);
}

TEST_F(SettingsTest, StoredTextsConvertByTheOneRule) {
  // Each setting is judged alone: one absent or refused does not stop the other. In the last row
  // the file's \s is the escape for a blank, so the text is " 300" and is refused.
  const struct {
    QByteArray file;
    int16_t timeLimit;
    int16_t cellShell;
  } cases[] = {
      {"Time=300\n", 300, 0},
      {"Time=\nCellShell=\n", 0, 0},
      {"Time=-60\nCellShell=-1\n", -60, -1},
      {"CellShell=7\n", 0, 7},
      {"Time=32767\nCellShell=-32768\n", 32767, -32768},
      {"Time=32768\nCellShell=99999\n", 0, 0},
      {"Time=+300\nCellShell=1.0\n", 0, 0},
      {"Time=3e2\nCellShell=0x1\n", 0, 0},
      {"Time=0300\nCellShell=01\n", 300, 1},
      {"Time=five\nCellShell=\xFF\n", 0, 0},
      {"Time=\\s300\n", 0, 0},
  };
  for (const auto& c : cases) {
    setStoreBytes(c.file);
    // Fresh zeros for each case: the 300 of the first row would otherwise survive into the second,
    // whose empty texts assign nothing.
    int16_t timeLimit = 0;
    int16_t cellShell = 0;
    ReadSettings(timeLimit, cellShell);
    EXPECT_EQ(timeLimit, c.timeLimit) << c.file.constData();
    EXPECT_EQ(cellShell, c.cellShell) << c.file.constData();
  }
}

TEST_F(SettingsTest, AnUnreadableSettingKeepsTheVariable) {
  setStoreBytes("Time=abc\nCellShell=1\n");
  // Starting from values other than zero tells a variable left alone from one reset to 0.
  int16_t timeLimit = 120;
  int16_t cellShell = 2;
  ReadSettings(timeLimit, cellShell);
  EXPECT_EQ(timeLimit, 120);
  EXPECT_EQ(cellShell, 1);
}

}  // namespace
}  // namespace twinlark
