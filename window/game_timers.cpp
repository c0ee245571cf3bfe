#include "window/game_timers.h"

#include <QTimer>

namespace twinlark {

namespace {

class PreciseTimer final : public GameTimer {
 public:
  PreciseTimer(const QString& name, int intervalMs, std::function<void()> tick) {
    timer_.setObjectName(name);
    timer_.setTimerType(Qt::PreciseTimer);
    timer_.setInterval(intervalMs);
    QObject::connect(&timer_, &QTimer::timeout, std::move(tick));
  }

  void SetEnabled(bool enabled) override {
    if (!enabled) {
      timer_.stop();
    } else if (!timer_.isActive()) {
      timer_.start();
    }
  }
  bool Enabled() const override { return timer_.isActive(); }

 private:
  QTimer timer_;
};

}  // namespace

std::unique_ptr<GameTimer> PreciseTimers::Make(const QString& name, int intervalMs,
                                               std::function<void()> tick) {
  return std::make_unique<PreciseTimer>(name, intervalMs, std::move(tick));
}

}  // namespace twinlark
