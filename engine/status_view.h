#pragma once

#include <cstdint>
#include <string>

namespace twinlark {

// What the game clock calls on the status bar. Widths are in form units, 15 to a pixel.
class StatusView {
 public:
  virtual ~StatusView() = default;

  virtual void SetTimeText(const std::string& text) = 0;
  // The width of the progress frame: 3375 in the game's window; it never changes.
  virtual int16_t FullWidth() const = 0;
  virtual void SetProgressWidth(int16_t width) = 0;
};

}  // namespace twinlark
