#include "app/store_at_exit.h"

#include <QCoreApplication>
#include <QSemaphore>
#include <QString>
#include <QThread>
#include <QtGlobal>
#include <cstdlib>

#include "window/main_window.h"

namespace twinlark {
namespace {

MainWindow* watched = nullptr;
QtMessageHandler previousHandler = nullptr;
// Longer than the store waits for another copy to let go of it.
constexpr int kStoreWaitMs = 10000;

// Once a process: the exit handler finds nothing left to do after the warning's store.
void StoreWatched() {
  MainWindow* const window = watched;
  if (window == nullptr)
    return;
  watched = nullptr;
  window->Unload();
}

// Qt 6.4's Wayland backend: "The Wayland connection broke. Did the Wayland compositor die?", or
// "The Wayland connection experienced a fatal error: ...", then _exit().
bool AnnouncesLostWayland(QtMsgType type, const QString& message) {
  return type == QtWarningMsg && message.startsWith(QLatin1String("The Wayland connection"));
}

void OnMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  previousHandler(type, context, message);
  QCoreApplication* const app = QCoreApplication::instance();
  if (!AnnouncesLostWayland(type, message) || app == nullptr)
    return;
  if (QThread::currentThread() == app->thread()) {
    StoreWatched();
    return;
  }
  // The backend's reading thread warns and ends the process; the window is read on its own
  // thread, which the lost connection leaves idle. A main thread that never answers, blocked
  // on the connection itself, lets the process end without the store rather than hang.
  QSemaphore done;
  QMetaObject::invokeMethod(
      app,
      [&done] {
        StoreWatched();
        done.release();
      },
      Qt::QueuedConnection);
  done.tryAcquire(1, kStoreWaitMs);
}

}  // namespace

StoreAtExit::StoreAtExit(MainWindow& window) {
  // One exit handler a process, however many watches it sees.
  static const int registered = std::atexit(StoreWatched);
  static_cast<void>(registered);
  watched = &window;
  previousHandler = qInstallMessageHandler(OnMessage);
}

StoreAtExit::~StoreAtExit() {
  watched = nullptr;
  qInstallMessageHandler(previousHandler);
}

}  // namespace twinlark
