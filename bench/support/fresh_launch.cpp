/*
 * Forks and execs a program whose HOME and XDG_CONFIG_HOME point into a temporary folder made for
 * it, and reaps it once, either in Running or in the destructor, with ended_ telling whether a
 * child is left to reap.
 */
#include "bench/support/fresh_launch.h"

#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

namespace twinlark::bench {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

FreshLaunch::FreshLaunch(const std::string& program, const fs::path& store)
    : home_(fs::temp_directory_path() / ("twinlark-bench-" + std::to_string(getpid()) + "-" +
                                         std::to_string(Clock::now().time_since_epoch().count()))) {
  fs::create_directories(home_ / "config");
  if (!store.empty()) {
    fs::create_directories(home_ / "config/Kestavon");
    fs::copy_file(store, home_ / "config/Kestavon/Twinlark.conf");
  }
  started_ = Clock::now();
  pid_ = fork();
  if (pid_ == 0) {
    setenv("HOME", home_.c_str(), 1);
    setenv("XDG_CONFIG_HOME", (home_ / "config").c_str(), 1);
    execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
    // Reached only when exec fails; _exit skips the exit handlers and stdio buffers copied from
    // the parent.
    _exit(127);
  }
  ended_ = pid_ < 0;
}

FreshLaunch::~FreshLaunch() {
  // A reaped child's pid may already belong to another process, so it must not be signalled.
  if (!ended_) {
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }
  std::error_code ignored;
  fs::remove_all(home_, ignored);
}

bool FreshLaunch::Running() {
  if (!ended_ && waitpid(pid_, nullptr, WNOHANG) == pid_)
    ended_ = true;
  return !ended_;
}

}  // namespace twinlark::bench
