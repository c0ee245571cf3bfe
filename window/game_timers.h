#pragma once

#include <QString>
#include <QtGlobal>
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
  // For a timer whose tick only toggles something on screen: while what it toggles is unseen,
  // the timer keeps its enabled state but need not wake the process. Seen again, it is as if it
  // had ticked all along: it makes up the missed ticks (an even number of toggles is none) and
  // ticks on in the phase of its enabling. Timers that must tick do nothing here.
  virtual void SetUnseen(bool unseen) { static_cast<void>(unseen); }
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
  // nowMs reads a steady clock in milliseconds; the game's is the monotonic clock.
  explicit PreciseTimers(std::function<qint64()> nowMs = {});

  std::unique_ptr<GameTimer> Make(const QString& name, int intervalMs,
                                  std::function<void()> tick) override;

 private:
  std::function<qint64()> nowMs_;
};

}  // namespace twinlark
