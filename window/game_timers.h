#pragma once

#include <QString>
#include <functional>
#include <memory>

namespace twinlark {

// One window timer: while enabled it calls its tick every period, on the GUI thread. Enabling
// an enabled timer does not restart its period; once disabled it calls nothing more.
class GameTimer {
 public:
  virtual ~GameTimer() = default;

  virtual void SetEnabled(bool enabled) = 0;
  virtual bool Enabled() const = 0;
};

// Makes the window's timers; the game uses PreciseTimers, tests a fake they tick by hand.
class TimerFactory {
 public:
  virtual ~TimerFactory() = default;

  // name is the timer's name in the game: "timer", "wait", "starting", "finishing", "blinking".
  virtual std::unique_ptr<GameTimer> Make(const QString& name, int intervalMs,
                                          std::function<void()> tick) = 0;
};

// QTimers of the precise kind: a coarse 1000 ms timer may fire up to 5 % early, and the clock
// must count 60 s in 60 ticks. The tick is called directly, never queued.
class PreciseTimers final : public TimerFactory {
 public:
  std::unique_ptr<GameTimer> Make(const QString& name, int intervalMs,
                                  std::function<void()> tick) override;
};

}  // namespace twinlark
