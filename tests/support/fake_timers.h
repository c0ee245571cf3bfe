#pragma once

#include <QHash>
#include <QString>
#include <functional>
#include <memory>

#include "window/game_timers.h"

namespace twinlark::testing {

// A timer that the test ticks by hand; a disabled one ticks nothing, like the real kind.
class FakeTimer final : public GameTimer {
 public:
  FakeTimer(int intervalMs, std::function<void()> tick)
      : intervalMs_(intervalMs), tick_(std::move(tick)) {}

  void SetEnabled(bool enabled) override { enabled_ = enabled; }
  bool Enabled() const override { return enabled_; }
  int intervalMs() const { return intervalMs_; }

  // One period has passed.
  void Tick() {
    if (enabled_)
      tick_();
  }

 private:
  int intervalMs_;
  std::function<void()> tick_;
  bool enabled_ = false;
};

// Makes fake timers and finds them by the game's names; they live as long as the window.
class FakeTimers final : public TimerFactory {
 public:
  std::unique_ptr<GameTimer> Make(const QString& name, int intervalMs,
                                  std::function<void()> tick) override {
    auto timer = std::make_unique<FakeTimer>(intervalMs, std::move(tick));
    timers_.insert(name, timer.get());
    return timer;
  }

  FakeTimer& operator[](const QString& name) const { return *timers_.value(name); }

 private:
  QHash<QString, FakeTimer*> timers_;
};

}  // namespace twinlark::testing
