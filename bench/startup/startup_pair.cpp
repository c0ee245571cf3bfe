// Paired start-up runs of two programs on one X server, run by run in alternating order:
//   twinlark_startup_pair RUNS BASELINE PROGRAM
// For each run: exec → the MapNotify of the program's first top-level window; exec → settled
// (the last CPU time before 200 ms in which no thread of it ran); its RSS when mapped. Each
// run gets an empty home and configuration folder, as a new user has. Prints the medians and
// the paired ratios PROGRAM / BASELINE with their quartiles and extremes.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr auto kQuiet = std::chrono::milliseconds(200);
constexpr auto kPoll = std::chrono::milliseconds(2);
constexpr auto kGiveUp = std::chrono::seconds(20);

struct Run {
  double mappedMs = 0;
  double settledMs = 0;
  double rssKiB = 0;
};

// CPU time of every thread of the process so far, in nanoseconds.
std::optional<long long> CpuNs(pid_t pid) {
  std::error_code error;
  long long sum = 0;
  const fs::path tasks = "/proc/" + std::to_string(pid) + "/task";
  for (const auto& task : fs::directory_iterator(tasks, error)) {
    std::ifstream schedstat(task.path() / "schedstat");
    long long ns = 0;
    if (schedstat >> ns)
      sum += ns;
  }
  if (error)
    return std::nullopt;
  return sum;
}

double RssKiB(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmRSS:", 0) == 0)
      return std::stod(line.substr(6));
  }
  return 0;
}

double Ms(Clock::duration d) {
  return std::chrono::duration<double, std::milli>(d).count();
}

struct XDisplay {
  xcb_connection_t* connection = nullptr;
  xcb_window_t root = 0;

  XDisplay() {
    connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
      std::fprintf(stderr, "startup_pair: cannot open the X display\n");
      std::exit(2);
    }
    root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection, root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(connection);
  }
  ~XDisplay() { xcb_disconnect(connection); }

  // Waits for the next top-level window to be mapped; false when the program ended first.
  bool WaitForMap(pid_t pid, Clock::time_point deadline) const {
    for (;;) {
      while (xcb_generic_event_t* raw = xcb_poll_for_event(connection)) {
        const std::unique_ptr<xcb_generic_event_t, decltype(&std::free)> event(raw, &std::free);
        if ((event->response_type & 0x7f) == XCB_MAP_NOTIFY)
          return true;
      }
      int status = 0;
      if (waitpid(pid, &status, WNOHANG) == pid || Clock::now() > deadline)
        return false;
      std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
  }
};

std::optional<Run> RunOnce(const XDisplay& x, const std::string& program) {
  const fs::path home =
      fs::temp_directory_path() / ("twinlark-startup-" + std::to_string(getpid()) + "-" +
                                   std::to_string(Clock::now().time_since_epoch().count()));
  fs::create_directories(home / "config");
  const auto start = Clock::now();
  const pid_t pid = fork();
  if (pid == 0) {
    setenv("HOME", home.c_str(), 1);
    setenv("XDG_CONFIG_HOME", (home / "config").c_str(), 1);
    execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  std::optional<Run> run;
  if (x.WaitForMap(pid, start + kGiveUp)) {
    Run r;
    const auto mapped = Clock::now();
    r.mappedMs = Ms(mapped - start);
    r.rssKiB = RssKiB(pid);
    long long last = CpuNs(pid).value_or(0);
    auto lastChange = mapped;
    for (;;) {
      std::this_thread::sleep_for(kPoll);
      const auto now = Clock::now();
      const std::optional<long long> cpu = CpuNs(pid);
      if (!cpu || now - start > kGiveUp)
        break;
      if (*cpu != last) {
        last = *cpu;
        lastChange = now;
      } else if (now - lastChange >= kQuiet) {
        r.settledMs = Ms(lastChange - start);
        run = r;
        break;
      }
    }
  }
  kill(pid, SIGKILL);
  waitpid(pid, nullptr, 0);
  std::error_code ignored;
  fs::remove_all(home, ignored);
  return run;
}

double Quantile(std::vector<double> values, double q) {
  std::sort(values.begin(), values.end());
  const double at = q * double(values.size() - 1);
  const auto below = std::size_t(at);
  const std::size_t above = std::min(below + 1, values.size() - 1);
  return values[below] + (at - double(below)) * (values[above] - values[below]);
}

void Report(const char* figure, const char* unit, const std::vector<Run>& base,
            const std::vector<Run>& program, double Run::*field) {
  std::vector<double> a, b, ratio;
  for (std::size_t i = 0; i < base.size(); ++i) {
    a.push_back(base[i].*field);
    b.push_back(program[i].*field);
    ratio.push_back(program[i].*field / base[i].*field);
  }
  std::printf(
      "%-8s bare %8.1f %s  game %8.1f %s  ratio %.3f (quartiles %.3f–%.3f, range %.3f–%.3f)\n",
      figure, Quantile(a, 0.5), unit, Quantile(b, 0.5), unit, Quantile(ratio, 0.5),
      Quantile(ratio, 0.25), Quantile(ratio, 0.75), Quantile(ratio, 0.0), Quantile(ratio, 1.0));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: %s RUNS BASELINE PROGRAM\n", argv[0]);
    return 2;
  }
  const int runs = std::atoi(argv[1]);
  const std::string programs[2] = {argv[2], argv[3]};
  const XDisplay x;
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
  Report("mapped", "ms", results[0], results[1], &Run::mappedMs);
  Report("settled", "ms", results[0], results[1], &Run::settledMs);
  Report("rss", "KiB", results[0], results[1], &Run::rssKiB);
  return 0;
}
