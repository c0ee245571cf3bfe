#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "window/game_timers.h"
#include "window/main_window.h"

namespace twinlark::testing {
namespace {

// The game's timers on a clock the test sets; their ticks still come from real timers.
class UnseenTimerTest : public ::testing::Test {
 protected:
  PreciseTimers timers{[this] { return now; }};
  qint64 now = 10'000;
  int ticks = 0;
};

// While a seen timer of the same period ticks five times, however slowly the machine runs
// them, the unseen one ticks none.
TEST_F(UnseenTimerTest, UnseenTimerTicksNothingAndStaysEnabled) {
  int seenTicks = 0;
  const auto seen = timers.Make(QStringLiteral("wait"), 20, [&seenTicks] { ++seenTicks; });
  const auto fiveSeenTicks = [&] {
    const int from = seenTicks;
    return QTest::qWaitFor([&] { return seenTicks >= from + 5; }, 30000);
  };
  seen->SetEnabled(true);
  const auto timer = timers.Make(QStringLiteral("blinking"), 20, [this] { ++ticks; });
  timer->SetUnseen(true);
  timer->SetEnabled(true);
  ASSERT_TRUE(fiveSeenTicks());
  EXPECT_EQ(ticks, 0);
  EXPECT_TRUE(timer->Enabled());

  timer->SetUnseen(false);
  EXPECT_TRUE(QTest::qWaitFor([this] { return ticks >= 2; }, 30000));
  timer->SetUnseen(true);
  const int before = ticks;
  ASSERT_TRUE(fiveSeenTicks());
  EXPECT_EQ(ticks, before);
}

// Seen again, the timer has ticked as often as it would have since its enabling, but only an
// odd number of missed ticks toggles anything.
TEST_F(UnseenTimerTest, SeenAgainMakesUpTheMissedTicksParity) {
  struct Case {
    qint64 unseenFor;
    int toggles;
  };
  for (const Case c :
       {Case{0, 0}, Case{499, 0}, Case{500, 1}, Case{1499, 0}, Case{1500, 1}, Case{2000, 0},
        Case{3600'000 + 700, 1}, Case{3600'000 + 1200, 0}, Case{3600'000 + 1500, 1}}) {
    ticks = 0;
    const auto timer = timers.Make(QStringLiteral("blinking"), 500, [this] { ++ticks; });
    timer->SetUnseen(true);
    timer->SetEnabled(true);
    now += c.unseenFor;
    timer->SetUnseen(false);
    EXPECT_EQ(ticks, c.toggles) << c.unseenFor;
    timer->SetEnabled(false);
  }
}

TEST_F(UnseenTimerTest, DisabledTimerMakesUpNothing) {
  const auto timer = timers.Make(QStringLiteral("blinking"), 500, [this] { ++ticks; });
  timer->SetUnseen(true);
  timer->SetEnabled(true);
  now += 1500;
  timer->SetEnabled(false);
  timer->SetUnseen(false);
  EXPECT_EQ(ticks, 0);
  EXPECT_FALSE(timer->Enabled());
}

// The highlight blinks from start-up on behind the hidden records panel; when the panel comes
// up, the highlight shows as it would after every tick since start-up.
class HiddenHighlightTest : public UnseenTimerTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    saved_ = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir_.path()));
  }
  void TearDown() override { qputenv("XDG_CONFIG_HOME", saved_); }

 private:
  QTemporaryDir dir_;
  QByteArray saved_;
};

TEST_F(HiddenHighlightTest, RecordsPanelShowsTheHighlightAsItWouldHaveBlinked) {
  for (const qint64 hiddenFor : {1500, 2000, 2250}) {
    MainWindow window(timers, [] {});
    window.show();
    const bool atStart = window.HighlightVisible();
    now += hiddenFor;
    window.RecordsClick();
    EXPECT_EQ(window.HighlightVisible(), (hiddenFor / 500) % 2 == 0 ? atStart : !atStart)
        << hiddenFor;
  }
}

}  // namespace
}  // namespace twinlark::testing
