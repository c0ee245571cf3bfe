// Paired start-up runs of two programs on one X server, run by run in alternating order:
//   twinlark_startup_pair RUNS BASELINE PROGRAM
// For each run: exec → the MapNotify of the program's first top-level window; exec → settled
// (the last CPU time before 200 ms in which no thread of it ran); the CPU time it used from the
// map to then; its RSS when mapped. Each
// run gets an empty home and configuration folder, as a new user has. Prints the medians and
// the paired ratios PROGRAM / BASELINE with their quartiles and extremes. Both programs take
// the environment as it is, QT_SCALE_FACTOR included.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "bench/support/fresh_launch.h"
#include "bench/support/paired_figures.h"
#include "bench/support/proc_stats.h"
#include "bench/support/x_client.h"

namespace {

using namespace twinlark::bench;
using Clock = std::chrono::steady_clock;

constexpr auto kQuiet = std::chrono::milliseconds(200);
constexpr auto kPoll = std::chrono::milliseconds(2);
constexpr auto kGiveUp = std::chrono::seconds(20);

struct Run {
  double mappedMs = 0;
  double settledMs = 0;
  double cpuAfterMapMs = 0;
  double rssKiB = 0;
};

double Ms(Clock::duration d) {
  return std::chrono::duration<double, std::milli>(d).count();
}

std::optional<Run> RunOnce(const XClient& x, const std::string& program) {
  FreshLaunch launch(program);
  const auto start = launch.started();
  if (!x.WaitForMap(launch, start + kGiveUp))
    return std::nullopt;
  Run run;
  const auto mapped = Clock::now();
  run.mappedMs = Ms(mapped - start);
  run.rssKiB = RssKiB(launch.pid());
  long long last = CpuNs(launch.pid()).value_or(0);
  const long long atMap = last;
  auto lastChange = mapped;
  for (;;) {
    std::this_thread::sleep_for(kPoll);
    const auto now = Clock::now();
    const std::optional<long long> cpu = CpuNs(launch.pid());
    if (!cpu || now - start > kGiveUp)
      return std::nullopt;
    if (*cpu != last) {
      last = *cpu;
      lastChange = now;
    } else if (now - lastChange >= kQuiet) {
      run.settledMs = Ms(lastChange - start);
      run.cpuAfterMapMs = static_cast<double>(last - atMap) / 1e6;
      return run;
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: %s RUNS BASELINE PROGRAM\n", argv[0]);
    return 2;
  }
  const int runs = std::atoi(argv[1]);
  const std::string programs[2] = {argv[2], argv[3]};
  const XClient x;
  // One warm-up of each, so that both start from a warm page cache.
  for (const auto& program : programs)
    RunOnce(x, program);
  std::vector<Run> results[2];
  int failed = 0;
  for (int i = 0; i < runs; ++i) {
    // ABBA order: neither program always runs first after the other.
    const int first = i % 2;
    std::optional<Run> one = RunOnce(x, programs[first]);
    std::optional<Run> two = RunOnce(x, programs[1 - first]);
    if (!one || !two) {
      ++failed;
      continue;
    }
    results[first].push_back(*one);
    results[1 - first].push_back(*two);
  }
  if (results[0].empty()) {
    std::fprintf(stderr, "startup_pair: no run completed\n");
    return 1;
  }
  std::printf("%zu paired runs%s\n", results[0].size(), failed ? " (some failed)" : "");
  PrintField("exec → mapped", "ms", results[0], results[1], &Run::mappedMs);
  PrintField("exec → settled", "ms", results[0], results[1], &Run::settledMs);
  PrintField("CPU after the map", "ms", results[0], results[1], &Run::cpuAfterMapMs);
  PrintField("RSS when mapped", "KiB", results[0], results[1], &Run::rssKiB);
  return 0;
}
