#pragma once

namespace twinlark {

// The four window timers that the engine switches and whose ticks it handles.
enum class Timer {
  timer,      // 1000 ms, the game clock
  wait,       // 1000 ms, delay before a non-matching pair is covered again
  starting,   // 10 ms, the opening sweep after a deal
  finishing,  // 10 ms, the closing sweep after a win
};

}  // namespace twinlark
