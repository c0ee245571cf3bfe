/*
 * Times the engine by itself: one random draw, one new game, and one game played from deal to
 * closing sweep. The two game benchmarks hand a Game a view that does nothing and a random source,
 * then drive it through its public calls. Each builds its Game once, outside the timed loop, so
 * iterations reuse that object and construction is not counted.
 */
#include <benchmark/benchmark.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/board_view.h"
#include "engine/game.h"
#include "engine/random_source.h"
#include "engine/status_view.h"
#include "engine/timer.h"

namespace twinlark {
namespace {

// A window that draws nothing, so that the figures are the engine's own.
class NullView final : public BoardView, public StatusView {
 public:
  void ShowCover(int16_t, bool) override {}
  void ShowFace(int16_t, bool) override {}
  void SetFacePicture(int16_t, int16_t) override {}
  void MarkFound(int16_t) override {}
  void PairCovered(int16_t, int16_t) override {}
  void Dealt() override {}
  void PlayBegins() override {}
  void HidePanels() override {}
  void SetTimerEnabled(Timer, bool) override {}
  void DisableElements() override {}
  void EnableElements() override {}
  // Passing the value to DoNotOptimize keeps the compiler from dropping the work that produced it.
  void GameOver(int16_t mode) override { benchmark::DoNotOptimize(mode); }
  void SetTimeText(const std::string& text) override { benchmark::DoNotOptimize(text.data()); }
  int16_t FullWidth() const override { return 3375; }
  void SetProgressWidth(int16_t width) override { benchmark::DoNotOptimize(width); }
};

void BM_RandomDraw(benchmark::State& state) {
  DefaultRandomSource source;
  for (auto _ : state) {
    benchmark::DoNotOptimize(DrawnCell(source.Next()));
  }
}
BENCHMARK(BM_RandomDraw);

void BM_NewGame(benchmark::State& state) {
  NullView view;
  DefaultRandomSource source;
  // The one view serves as both the board view and the status view.
  Game game(view, view, source);
  for (auto _ : state) {
    game.NewGame();
    benchmark::DoNotOptimize(game.state().board.data());
  }
}
BENCHMARK(BM_NewGame);

// Deal, opening sweep, every pair found with a clock tick after each, closing sweep.
void BM_WholeGame(benchmark::State& state) {
  NullView view;
  DefaultRandomSource source;
  Game game(view, view, source);
  for (auto _ : state) {
    game.NewGame();
    // The bounds are inclusive, so this makes kCells + 1 ticks, one more than there are cells.
    for (int step = 0; step <= kCells; ++step) {
      game.TimerTick(Timer::starting);
    }
    // Indexed by pair number and holding the first cell met with it; 0 can mean "none yet" because
    // cells count from 1. If cells 3 and 9 both hold pair 5, cell 3 is stored in seen[5], and at
    // cell 9 the presses go to 3, then 9.
    std::array<int16_t, kPairs + 1> seen{};
    for (int16_t cell = 1; cell <= kCells; ++cell) {
      const auto pair =
          static_cast<std::size_t>(game.state().board[static_cast<std::size_t>(cell)]);
      if (seen[pair] == 0) {
        seen[pair] = cell;
        continue;
      }
      game.CoverMouseDown(seen[pair]);
      game.CoverMouseDown(cell);
      game.TimerTick(Timer::timer);
    }
    for (int step = 0; step <= kCells; ++step) {
      game.TimerTick(Timer::finishing);
    }
    benchmark::DoNotOptimize(game.state().elapsed);
  }
}
BENCHMARK(BM_WholeGame);

}  // namespace
}  // namespace twinlark

BENCHMARK_MAIN();
