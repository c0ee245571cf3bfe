#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "engine/game.h"
#include "engine/random_source.h"
#include "tests/engine/recording_view.h"

namespace twinlark::testing {
namespace {

// Plays whole games the way a window would: it forwards only presses on shown covers and
// ticks of running timers, and it remembers the faces that the deal showed.
class HeadlessPlayer {
 public:
  explicit HeadlessPlayer(uint64_t seed) : source_(seed) {}

  void Deal() {
    game.NewGame();
    memory_ = view.picture;
  }
  void Tick(Timer timer) {
    ASSERT_TRUE(view.enabled(timer)) << TimerName(timer);
    game.TimerTick(timer);
    if (timer == Timer::timer) {
      ++clockTicks;
    }
  }
  void Ticks(Timer timer, int count) {
    for (int i = 0; i < count; ++i) {
      Tick(timer);
    }
  }
  void Press(int16_t cell) {
    ASSERT_TRUE(view.cover[Index(cell)]) << "cell " << cell;
    game.CoverMouseDown(cell);
  }

  int16_t Partner(int16_t cell) const {
    for (int16_t other = 1; other <= kCells; ++other) {
      if (other != cell && memory_[Index(other)] == memory_[Index(cell)]) {
        return other;
      }
    }
    return NO_CELL;
  }
  // Two covered cells up to `last` that do not match.
  std::array<int16_t, 2> Mismatch(int16_t last) const {
    for (int16_t a = 1; a <= last; ++a) {
      for (int16_t b = static_cast<int16_t>(a + 1); b <= last; ++b) {
        if (view.covered(a) && view.covered(b) && memory_[Index(a)] != memory_[Index(b)]) {
          return {a, b};
        }
      }
    }
    ADD_FAILURE() << "no mismatch among the first " << last << " cells";
    return {1, 2};
  }
  // A covered pair up to `last` other than the pair of cell 1.
  std::array<int16_t, 2> CoveredPair(int16_t last) const {
    for (int16_t a = 2; a <= last; ++a) {
      const int16_t b = Partner(a);
      if (b != 1 && b <= last && view.covered(a) && view.covered(b)) {
        return {a, b};
      }
    }
    ADD_FAILURE() << "no covered pair among the first " << last << " cells";
    return {1, 2};
  }

  // Opens every covered cell with its partner, a clock tick after every pair.
  void FindTheRest() {
    for (int16_t cell = 1; cell <= kCells; ++cell) {
      if (!view.covered(cell)) {
        continue;
      }
      Press(cell);
      Press(Partner(cell));
      if (game.gameRunning()) {
        Tick(Timer::timer);
      }
    }
  }

  RecordingView view;
  DefaultRandomSource source_;
  Game game{view, view, source_};
  int clockTicks = 0;

 private:
  std::array<int16_t, kCells + 1> memory_{};
};

TEST(HeadlessPlayer, WinsWholeGamesWithExactlyOneResult) {
  for (const uint64_t seed : {1u, 2u, 3u, 77u, 2024u}) {
    SCOPED_TRACE(seed);
    HeadlessPlayer p(seed);
    // "Играть >" resumes the clock, then deals.
    p.game.Paused(0);
    p.Deal();

    // The opening sweep: play the cells it has already covered.
    p.Ticks(Timer::starting, 30);
    const auto early = p.CoveredPair(30);
    p.Press(early[0]);
    p.Press(early[1]);
    EXPECT_TRUE(p.game.state().ii[Index(early[0])]);
    const auto during = p.Mismatch(30);
    p.Press(during[0]);
    p.Press(during[1]);
    p.Tick(Timer::timer);
    p.Ticks(Timer::starting, kCells + 1 - 30);
    EXPECT_TRUE(p.view.menus);
    EXPECT_TRUE(p.view.open(early[0]) && p.view.open(early[1]));
    p.Tick(Timer::wait);
    EXPECT_TRUE(p.view.covered(during[0]) && p.view.covered(during[1]));

    // A mismatch cut short by a third press, which then finds its partner.
    const auto wrong = p.Mismatch(kCells);
    p.Press(wrong[0]);
    p.Press(wrong[1]);
    int16_t third = 1;
    while (!p.view.covered(third) || third == wrong[0] || third == wrong[1]) {
      ++third;
    }
    p.Press(third);
    EXPECT_FALSE(p.view.enabled(Timer::wait));
    p.Press(p.Partner(third));
    EXPECT_TRUE(p.game.state().ii[Index(third)]);

    p.FindTheRest();
    ASSERT_FALSE(p.game.gameRunning());
    ASSERT_TRUE(p.view.enabled(Timer::finishing));
    EXPECT_FALSE(p.view.enabled(Timer::timer));
    const int16_t time = p.game.state().elapsed;
    EXPECT_EQ(time, p.clockTicks);

    // The closing sweep: a pair covered again is matched again, and cell 1 matches nothing.
    const int16_t one = p.Partner(1);
    const int16_t passed = std::max<int16_t>(40, one);
    p.Ticks(Timer::finishing, passed);
    const auto again = p.CoveredPair(passed);
    p.Press(again[0]);
    p.Press(again[1]);
    p.Press(1);
    p.Press(one);
    EXPECT_TRUE(p.view.enabled(Timer::wait));
    p.Tick(Timer::wait);
    EXPECT_TRUE(p.view.covered(1) && p.view.covered(one));
    p.Ticks(Timer::finishing, kCells + 1 - passed);
    EXPECT_EQ(p.view.wins, 1);
    EXPECT_EQ(p.view.losses, 0);
    EXPECT_FALSE(p.view.menus);
    EXPECT_FALSE(p.view.enabled(Timer::finishing));
    EXPECT_EQ(p.game.state().elapsed, time);
    EXPECT_TRUE(p.view.open(again[0]) && p.view.open(again[1]));
    EXPECT_TRUE(p.game.state().ii[Index(again[0])] && p.game.state().ii[Index(again[1])]);
  }
}

TEST(HeadlessPlayer, LosesATimedGameAtTheTickAfterTheLimit) {
  HeadlessPlayer p(5);
  p.game.SetTimeLimit(60);
  p.game.Paused(0);
  p.Deal();
  p.Ticks(Timer::starting, kCells + 1);
  for (int second = 1; second <= 60; ++second) {
    if (second % 6 == 0) {
      const auto wrong = p.Mismatch(kCells);
      p.Press(wrong[0]);
      p.Press(wrong[1]);
      p.Tick(Timer::wait);
    }
    p.Tick(Timer::timer);
  }
  EXPECT_EQ(p.view.timeText, "0");
  EXPECT_EQ(p.view.losses, 0);
  p.view.Take();
  p.Tick(Timer::timer);
  EXPECT_EQ(p.view.Take(), (std::vector<std::string>{"GameOver 0", "timer timer off"}));
  EXPECT_EQ(p.view.losses, 1);
  EXPECT_EQ(p.view.wins, 0);
  EXPECT_FALSE(p.game.gameRunning());
  EXPECT_FALSE(p.view.enabled(Timer::timer));
  EXPECT_EQ(p.view.timeText, "0");
  EXPECT_EQ(p.view.progressWidth, 0);
}

}  // namespace
}  // namespace twinlark::testing
