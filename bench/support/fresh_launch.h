#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <string>

namespace twinlark::bench {

// A program started as a new user starts it: an empty home and configuration folder of its own,
// the rest of the environment as it is; or, given a store file, as a player with that store.
// It is killed, and its home removed, when this goes.
class FreshLaunch {
 public:
  explicit FreshLaunch(const std::string& program, const std::filesystem::path& store = {});
  ~FreshLaunch();
  FreshLaunch(const FreshLaunch&) = delete;
  FreshLaunch& operator=(const FreshLaunch&) = delete;

  pid_t pid() const { return pid_; }
  // The moment just before the fork.
  std::chrono::steady_clock::time_point started() const { return started_; }
  bool Running();

 private:
  std::filesystem::path home_;
  std::chrono::steady_clock::time_point started_;
  pid_t pid_ = -1;
  bool ended_ = false;
};

}  // namespace twinlark::bench
