/*
 * Ties a file descriptor to one owner: a move leaves -1 behind, so the moved-from object closes
 * nothing.
 */
#pragma once

#include <unistd.h>

#include <utility>

namespace twinlark::detail {

// A file descriptor, closed when it goes.
class UniqueFd {
 public:
  UniqueFd() = default;
  explicit UniqueFd(int fd) : fd_(fd) {}
  ~UniqueFd() {
    if (fd_ >= 0)
      ::close(fd_);
  }
  UniqueFd(UniqueFd&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
  UniqueFd& operator=(UniqueFd&& other) noexcept {
    // Takes the old descriptor out first; it is closed when gone ends, after the new one is in
    // place.
    UniqueFd gone(std::move(*this));
    fd_ = std::exchange(other.fd_, -1);
    return *this;
  }
  UniqueFd(const UniqueFd&) = delete;
  UniqueFd& operator=(const UniqueFd&) = delete;

  int get() const { return fd_; }
  bool valid() const { return fd_ >= 0; }

 private:
  int fd_ = -1;
};

}  // namespace twinlark::detail
