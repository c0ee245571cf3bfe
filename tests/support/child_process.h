#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <functional>

namespace twinlark::testing {

// A test's child process gives this when what it needs cannot be had here.
inline constexpr int kSkipped = 77;

// Runs body in a child process and gives its exit code, or -1 when it did not exit.
inline int RunInChild(const std::function<int()>& body) {
  std::fflush(nullptr);
  const pid_t pid = fork();
  if (pid == 0)
    _exit(body());
  int status = 0;
  if (pid < 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status))
    return -1;
  return WEXITSTATUS(status);
}

}  // namespace twinlark::testing
