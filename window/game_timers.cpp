/*
 * Drives a tick callback from a QTimer while counting its ticks, so that a timer stopped while
 * unseen can come back in step. SetEnabled notes the start and zeroes the count, OnTimeout adds
 * the real ticks, and SetUnseen(false) compares the count with what the clock says was due.
 */
#include "window/game_timers.h"

#include <QElapsedTimer>
#include <QTimer>

namespace twinlark {

namespace {

class PreciseTimer final : public GameTimer {
 public:
  PreciseTimer(const QString& name, int intervalMs, std::function<void()> tick,
               std::function<qint64()> nowMs)
      : intervalMs_(intervalMs), tick_(std::move(tick)), nowMs_(std::move(nowMs)) {
    timer_.setObjectName(name);
    timer_.setTimerType(Qt::PreciseTimer);
    timer_.setInterval(intervalMs);
    QObject::connect(&timer_, &QTimer::timeout, [this] { OnTimeout(); });
  }

  void SetEnabled(bool enabled) override {
    if (!enabled) {
      enabled_ = false;
      timer_.stop();
    } else if (!enabled_) {
      enabled_ = true;
      enabledAt_ = nowMs_();
      ticks_ = 0;
      if (!unseen_)
        timer_.start(intervalMs_);
    }
  }
  bool Enabled() const override { return enabled_; }

  void SetUnseen(bool unseen) override {
    if (unseen == unseen_)
      return;
    unseen_ = unseen;
    if (unseen) {
      timer_.stop();
      return;
    }
    if (!enabled_)
      return;
    // With a period of 500 ms, one tick counted and 1700 ms gone since the enabling, 3 ticks were
    // due: 2 are missing, an even number, so none is made up, and the next comes in 500 - 200 =
    // 300 ms.
    const qint64 since = nowMs_() - enabledAt_;
    const qint64 due = since / intervalMs_;
    const bool odd = (due - ticks_) % 2 != 0;
    ticks_ = due;
    // The next tick comes when it would have come; the ones after it at the full period.
    timer_.start(int(intervalMs_ - since % intervalMs_));
    // Last, with the timer already running, so that a tick which disables the timer has the final
    // word.
    if (odd)
      tick_();
  }

 private:
  void OnTimeout() {
    ++ticks_;
    // SetUnseen may have started the timer with a shortened interval, which would otherwise
    // repeat.
    if (timer_.interval() != intervalMs_)
      timer_.setInterval(intervalMs_);
    tick_();
  }

  QTimer timer_;
  int intervalMs_;
  std::function<void()> tick_;
  std::function<qint64()> nowMs_;
  bool enabled_ = false;
  bool unseen_ = false;
  qint64 enabledAt_ = 0;
  qint64 ticks_ = 0;  // ticks counted since the enabling, made-up ones included
};

qint64 MonotonicMs() {
  static QElapsedTimer clock = [] {
    QElapsedTimer started;
    started.start();
    return started;
  }();
  return clock.elapsed();
}

}  // namespace

PreciseTimers::PreciseTimers(std::function<qint64()> nowMs)
    : nowMs_(nowMs ? std::move(nowMs) : std::function<qint64()>(MonotonicMs)) {}

std::unique_ptr<GameTimer> PreciseTimers::Make(const QString& name, int intervalMs,
                                               std::function<void()> tick) {
  return std::make_unique<PreciseTimer>(name, intervalMs, std::move(tick), nowMs_);
}

}  // namespace twinlark
