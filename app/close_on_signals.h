#pragma once

#include <QObject>

class QSocketNotifier;
class QWidget;

namespace twinlark {

// SIGTERM and SIGHUP, as `kill`, a closing terminal or a session's end send them, close the
// window as its close box does, so that the settings and records are stored. The handler only
// writes a byte to a pipe; the close runs from the event loop, between two events.
class CloseOnSignals final : public QObject {
 public:
  explicit CloseOnSignals(QWidget& window);
  ~CloseOnSignals() override;
  CloseOnSignals(const CloseOnSignals&) = delete;
  CloseOnSignals& operator=(const CloseOnSignals&) = delete;

 private:
  void Arrived();

  QWidget& window_;
  QSocketNotifier* notifier_ = nullptr;
};

}  // namespace twinlark
