/*
 * Reads a process's figures from the text files under /proc, adding up the per-thread files in its
 * task folder for CPU time and context switches, and taking resident memory from the process's own
 * status file.
 */
#include "bench/support/proc_stats.h"

#include <filesystem>
#include <fstream>
#include <string>

namespace twinlark::bench {

namespace fs = std::filesystem;

namespace {

fs::path Tasks(pid_t pid) {
  return fs::path("/proc") / std::to_string(pid) / "task";
}

}  // namespace

std::optional<long long> CpuNs(pid_t pid) {
  std::error_code error;
  long long sum = 0;
  for (const auto& task : fs::directory_iterator(Tasks(pid), error)) {
    std::ifstream schedstat(task.path() / "schedstat");
    long long ns = 0;
    // A thread that ends between the listing and the read adds nothing to the sum.
    if (schedstat >> ns)
      sum += ns;
  }
  if (error)
    return std::nullopt;
  return sum;
}

long long ContextSwitches(pid_t pid) {
  std::error_code error;
  long long sum = 0;
  for (const auto& task : fs::directory_iterator(Tasks(pid), error)) {
    std::ifstream status(task.path() / "status");
    std::string line;
    while (std::getline(status, line)) {
      if (line.starts_with("voluntary_ctxt_switches:") ||
          line.starts_with("nonvoluntary_ctxt_switches:")) {
        sum += std::stoll(line.substr(line.find(':') + 1));
      }
    }
  }
  return sum;
}

double RssKiB(pid_t pid) {
  std::ifstream status(fs::path("/proc") / std::to_string(pid) / "status");
  std::string line;
  while (std::getline(status, line)) {
    // The number parser skips the blanks after the colon and stops at the unit, so "VmRSS:   1234
    // kB" gives 1234. With no such line the result is 0.
    if (line.starts_with("VmRSS:"))
      return std::stod(line.substr(6));
  }
  return 0;
}

}  // namespace twinlark::bench
