/*
 * Pins down the two conversions between a limit written in minutes and the same limit held as
 * int16_t seconds. Two tables check LimitSeconds and MinutesText each by itself; the last test
 * then sends the whole int16_t range through both, so a change to one that the other can't read
 * back fails here.
 */
#include <gtest/gtest.h>

#include <QString>
#include <cstdint>
#include <limits>
#include <optional>

#include "window/panels/minutes_text.h"

namespace twinlark {
namespace {

// An empty optional means the text is refused, which is not the same as a limit of 0. Halves go to
// the even second: 0.075 is 4.5 s and gives 4. The range is judged after rounding: -546.14 is
// -32768.4 s and still fits as -32768, while 546.125 is 32767.5 s, rounds to 32768 and is refused.
struct LimitCase {
  const char16_t* text;
  std::optional<int16_t> seconds;
};

// Fractions are read exactly: 1.025 × 60 is 61.5 and goes to the even 62, where reading
// through a double gives 61.4999… and 61.
const LimitCase kLimitCases[] = {
    {u"0", 0},
    {u"7", 420},
    {u"9", 540},
    {u"1.5", 90},
    {u"1,5", 90},
    {u" 2 ", 120},
    {u"\t3\u00a0", 180},
    {u"+3", 180},
    {u"-1", -60},
    {u"-0", 0},
    {u"-0.004", 0},
    {u".5", 30},
    {u",5", 30},
    {u"5.", 300},
    {u"007", 420},
    {u"0.025", 2},
    {u"0.075", 4},
    {u"1.025", 62},
    {u"-0.025", -2},
    {u"0.00833334", 1},
    {u"0.0083333333333333333333333333", 0},
    {u"1.0000000000000000000000000001", 60},
    {u"546", 32760},
    {u"546.1249", 32767},
    {u"546.12", 32767},
    {u"546.125", std::nullopt},
    {u"546.2", std::nullopt},
    {u"547", std::nullopt},
    {u"99999999999999999999", std::nullopt},
    {u"-546.14", -32768},
    {u"-546.15", std::nullopt},
    {u"", std::nullopt},
    {u" ", std::nullopt},
    {u"-", std::nullopt},
    {u".", std::nullopt},
    {u"+-1", std::nullopt},
    {u"- 1", std::nullopt},
    {u"1 5", std::nullopt},
    {u"1.5.", std::nullopt},
    {u"1,5.0", std::nullopt},
    {u"1e2", std::nullopt},
    {u"0x10", std::nullopt},
    {u"inf", std::nullopt},
    {u"nan", std::nullopt},
    {u"abc", std::nullopt},
    {u"\u22121", std::nullopt},  // the typographic minus
    {u"\u0663", std::nullopt},   // an Arabic-Indic three
    {u"\uff15", std::nullopt},   // a full-width five
};

TEST(OptionsLimitText, ReadsMinutesAsSecondsAndRefusesTheRest) {
  for (const auto& c : kLimitCases) {
    const QString text = QString::fromUtf16(c.text);
    EXPECT_EQ(LimitSeconds(text), c.seconds) << "text \"" << text.toStdString() << '"';
  }
}

struct MinutesCase {
  int16_t seconds;
  const char* text;
};

// A fraction gets just the digits it needs to read back: 61 s is 1.0166… minutes, "1.0" would read
// as 60 s, and "1.02" is 61.2 s, which rounds to 61.
const MinutesCase kMinutesCases[] = {
    {0, "0"},       {300, "5"},    {540, "9"},        {-60, "-1"},         {1200, "20"},
    {32760, "546"}, {90, "1.5"},   {30, "0.5"},       {-30, "-0.5"},       {61, "1.02"},
    {1, "0.02"},    {-5, "-0.08"}, {32767, "546.12"}, {-32768, "-546.13"},
};

TEST(OptionsLimitText, StartUpTextShowsWholeMinutesAndShortestExactFraction) {
  for (const auto& c : kMinutesCases) {
    EXPECT_EQ(MinutesText(c.seconds).toStdString(), c.text) << c.seconds << " s";
  }
}

// Start-up keeps the stored limit: the text it writes must read back as that very limit.
TEST(OptionsLimitText, EveryStoredLimitComesBackFromItsText) {
  // The counter is wider than int16_t because an int16_t could never pass 32767 and end the loop.
  for (int32_t s = std::numeric_limits<int16_t>::min(); s <= std::numeric_limits<int16_t>::max();
       ++s) {
    const auto seconds = static_cast<int16_t>(s);
    ASSERT_EQ(LimitSeconds(MinutesText(seconds)), seconds) << MinutesText(seconds).toStdString();
  }
}

}  // namespace
}  // namespace twinlark
