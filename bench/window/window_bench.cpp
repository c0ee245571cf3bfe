#include <benchmark/benchmark.h>

#include "window/game_timers.h"
#include "window/main_window.h"

namespace {

void NoExit() {}

// From construction (start-up included) to the first frame of the shown window.
void BM_StartUpToFirstFrame(benchmark::State& state) {
  twinlark::PreciseTimers timers;
  for (auto _ : state) {
    twinlark::MainWindow window(timers, NoExit);
    window.setAttribute(Qt::WA_DontShowOnScreen);
    window.show();
    window.repaint();
    benchmark::DoNotOptimize(&window);
  }
}
BENCHMARK(BM_StartUpToFirstFrame)->Unit(benchmark::kMillisecond);

// "Играть >" on a window that has never dealt; the faces are already rendered from the second
// iteration on, so only the first one pays for them (the loader keeps them for the run).
void BM_CloseAboutAndDeal(benchmark::State& state) {
  twinlark::PreciseTimers timers;
  for (auto _ : state) {
    state.PauseTiming();
    twinlark::MainWindow window(timers, NoExit);
    window.setAttribute(Qt::WA_DontShowOnScreen);
    window.show();
    state.ResumeTiming();
    window.CloseClick();
    window.repaint();
  }
}
BENCHMARK(BM_CloseAboutAndDeal)->Unit(benchmark::kMicrosecond);

}  // namespace
