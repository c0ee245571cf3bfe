#include "window/platform/frame_hints.h"

#include <xcb/xcb.h>

#include <QEvent>
#include <QGuiApplication>
#include <QWidget>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string_view>

namespace twinlark {
namespace {

// The Motif window manager hints, as the managers read them.
constexpr uint32_t kHintFunctions = 1u << 0;
constexpr uint32_t kHintDecorations = 1u << 1;
constexpr uint32_t kFunctionMove = 1u << 2;
constexpr uint32_t kFunctionClose = 1u << 5;
constexpr uint32_t kDecorBorder = 1u << 1;
constexpr uint32_t kDecorTitle = 1u << 3;
constexpr uint32_t kDecorMenu = 1u << 4;
constexpr std::string_view kMotifHints = "_MOTIF_WM_HINTS";

}  // namespace

FrameHints::FrameHints(QWidget& window) : window_(window) {
  window_.installEventFilter(this);
}

bool FrameHints::eventFilter(QObject* watched, QEvent* event) {
  // The show event comes before Qt maps the window and writes its hints: write after it.
  if (watched == &window_ && event->type() == QEvent::Show)
    QMetaObject::invokeMethod(this, &FrameHints::Write, Qt::QueuedConnection);
  return false;
}

void FrameHints::Write() {
  // The offscreen platform answers for X11 too, without a connection of its own.
  if (QGuiApplication::platformName() != QLatin1String("xcb") ||
      window_.windowHandle() == nullptr) {
    return;
  }
  const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  xcb_connection_t* connection = x11 != nullptr ? x11->connection() : nullptr;
  if (connection == nullptr)
    return;
  const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> atom(
      xcb_intern_atom_reply(connection,
                            xcb_intern_atom(connection, 0, kMotifHints.size(), kMotifHints.data()),
                            nullptr),
      &std::free);
  if (!atom)
    return;
  // flags, functions, decorations, input mode, status
  const std::array<uint32_t, 5> hints{kHintFunctions | kHintDecorations,
                                      kFunctionMove | kFunctionClose,
                                      kDecorBorder | kDecorTitle | kDecorMenu, 0, 0};
  xcb_change_property(connection, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(window_.winId()),
                      atom->atom, atom->atom, 32, hints.size(), hints.data());
  xcb_flush(connection);
}

}  // namespace twinlark
