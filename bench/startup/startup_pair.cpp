// Paired start-up runs of two programs on one X server, run by run in alternating order:
//   twinlark_startup_pair RUNS BASELINE PROGRAM [BASELINE_STORE PROGRAM_STORE]
// For each run: exec → the MapNotify of the program's first top-level window; exec → settled
// (the last CPU time before 200 ms in which no thread of it ran); the CPU time it used to the
// map, which a loaded machine's waits leave out, and from the map to then; its RSS when
// mapped. Each run gets an empty home and configuration folder, as a new user has, or one
// holding a copy of its store file when the stores are given. Prints the medians and the
// paired ratios PROGRAM / BASELINE with their quartiles and extremes. Both programs take the
// environment as it is, QT_SCALE_FACTOR included.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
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
  double cpuToMapMs = 0;
  double cpuAfterMapMs = 0;
  double rssKiB = 0;
};

double Ms(Clock::duration d) {
  return std::chrono::duration<double, std::milli>(d).count();
}

// A program and the store it starts with (none: a new user's start).
struct Launch {
  std::string program;
  std::string store;
};

std::optional<Run> RunOnce(const XClient& x, const Launch& program) {
  FreshLaunch launch(program.program, program.store);
  const auto start = launch.started();
  if (!x.WaitForMap(launch, start + kGiveUp))
    return std::nullopt;
  Run run;
  const auto mapped = Clock::now();
  run.mappedMs = Ms(mapped - start);
  run.rssKiB = RssKiB(launch.pid());
  long long last = CpuNs(launch.pid()).value_or(0);
  const long long atMap = last;
  run.cpuToMapMs = static_cast<double>(atMap) / 1e6;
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
  if (argc != 4 && argc != 6) {
    std::fprintf(stderr, "usage: %s RUNS BASELINE PROGRAM [BASELINE_STORE PROGRAM_STORE]\n",
                 argv[0]);
    return 2;
  }
  const int runs = std::atoi(argv[1]);
  const Launch programs[2] = {{argv[2], argc == 6 ? argv[4] : ""},
                              {argv[3], argc == 6 ? argv[5] : ""}};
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
  // The sides are named by their stores when they differ by their stores alone.
  const std::string names[2] = {
      argc == 6 ? std::filesystem::path(argv[4]).stem().string() : "bare",
      argc == 6 ? std::filesystem::path(argv[5]).stem().string() : "game"};
  const auto print = [&](std::string_view figure, std::string_view unit, double Run::*field) {
    PrintField(figure, unit, results[0], results[1], field, names[0], names[1]);
  };
  print("exec → mapped", "ms", &Run::mappedMs);
  print("exec → settled", "ms", &Run::settledMs);
  print("CPU to the map", "ms", &Run::cpuToMapMs);
  print("CPU after the map", "ms", &Run::cpuAfterMapMs);
  print("RSS when mapped", "KiB", &Run::rssKiB);
  return 0;
}
