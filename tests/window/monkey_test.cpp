// The monkey against the real window for MONKEY_SECONDS (a default per build); the seed is
// printed, and MONKEY_SEED=N plays the same actions again.

#include "tests/window/monkey.h"

#include <QByteArray>
#include <chrono>
#include <cstdio>
#include <random>

#include "tests/support/window_fixture.h"

namespace twinlark::testing {
namespace {

using MonkeyTest = WindowTest;

// An unset variable reads as an empty string, which toUInt rejects just as it rejects a negative
// or non-numeric one; each of these leads to a random seed.
uint32_t Seed() {
  bool given = false;
  const uint32_t seed = qEnvironmentVariable("MONKEY_SEED").toUInt(&given);
  return given ? seed : std::random_device{}();
}

std::chrono::seconds Duration() {
  bool given = false;
  const int seconds = qEnvironmentVariable("MONKEY_SECONDS").toInt(&given);
  return std::chrono::seconds(given ? seconds : MONKEY_SECONDS);
}

TEST_F(MonkeyTest, NothingAPlayerDoesBreaksTheGameOrItsStore) {
  const uint32_t seed = Seed();
  std::printf("monkey seed %u (MONKEY_SEED=%u replays it)\n", seed, seed);
  // Pushes the seed out at once, so it is not lost in the buffer if the process crashes during the
  // run.
  std::fflush(stdout);
  Monkey monkey(*this, seed);
  Open();
  // The time limit is checked between steps, so replaying a seed may stop after a different number
  // of them.
  const auto end = std::chrono::steady_clock::now() + Duration();
  long steps = 0;
  int windows = 1;
  int closes = 0;
  int exits = 0;
  int wins = 0;
  bool finishing = false;
  while (std::chrono::steady_clock::now() < end) {
    ++steps;
    const Monkey::Ending ending = monkey.Step();
    // Counts the moment the sweep begins: one that stays enabled over five steps adds a single
    // win.
    wins += !finishing && Timer("finishing").Enabled();
    finishing = Timer("finishing").Enabled();
    if (ending == Monkey::Ending::none) {
      const QString broken = BrokenInvariant(*this);
      ASSERT_TRUE(broken.isEmpty()) << broken.toStdString() << " after step " << steps << ", seed "
                                    << seed << "; last actions: " << monkey.Recent().toStdString();
      continue;
    }
    (ending == Monkey::Ending::closeBox ? closes : exits) += 1;
    const QString broken = BrokenStore();
    ASSERT_TRUE(broken.isEmpty()) << "store after step " << steps << ": " << broken.toStdString()
                                  << ", seed " << seed
                                  << "; last actions: " << monkey.Recent().toStdString();
    // The same monkey goes on with the new window, so its random sequence continues instead of
    // starting over.
    Open();
    ++windows;
    // The new window has had no finishing sweep yet, so one seen in the old window must not hide
    // its first win.
    finishing = false;
  }
  std::printf("monkey seed %u: %ld steps, %d windows, %d closes, %d exits, %d games won\n", seed,
              steps, windows, closes, exits, wins);
}

}  // namespace
}  // namespace twinlark::testing
