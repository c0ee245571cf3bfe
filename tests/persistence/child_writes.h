#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <QString>
#include <cstdio>
#include <functional>

#include "fake_records_panel.h"
#include "persistence/Registry.h"
#include "persistence/records.h"
#include "persistence/settings.h"

namespace twinlark::testing {

// A test's child process gives this when what it needs cannot be had here.
inline constexpr int kSkipped = 77;

// Every write the game makes: the settings at shut-down, the records table, one value.
inline void WriteEverything() {
  WriteSettings(180, 2);
  FakeRecordsPanel panel;
  Records records(panel);
  records.PutScores();
  PutRegString(HKEY_CURRENT_USER, kKeyPath, "SName0", QString(200, u'n'));
}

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
