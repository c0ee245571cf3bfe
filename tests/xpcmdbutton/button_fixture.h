#pragma once

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QTimer>
#include <QWidget>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "xpcmdbutton/xpcmdbutton.h"

namespace twinlark::testing {

// What the button shows, in its own pixels, opaque.
inline QImage Shot(QWidget& w) {
  return w.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// What DrawFace(face) leaves on a shown button of the given size without a caption.
inline QImage PaintedFace(QSize size, int face) {
  QWidget window;
  window.setAttribute(Qt::WA_DontShowOnScreen);
  auto* button = new xpcmdbutton(&window);
  button->SetCaption("");
  button->resize(size);
  window.show();
  button->DrawFace(int16_t(face));
  return Shot(*button);
}

// The strip as the button holds it.
inline QImage Strip(int scale = 1) {
  return QImage(scale == 2 ? ":/xpcmdbutton/button_strip@2x.png" : ":/xpcmdbutton/button_strip.png")
      .convertToFormat(QImage::Format_RGB32);
}

// A button of the game's smallest size on a shown host window, with a recorder of every event
// and of the face the button showed when the event was raised.
class ButtonFixture {
 public:
  static constexpr int kW = 81;
  static constexpr int kH = 17;

  ButtonFixture() {
    host_.setGeometry(100, 100, 300, 200);
    button = new xpcmdbutton(&host_);
    button->setGeometry(20, 20, kW, kH);
    button->InitProperties("btn_cls", QFont("MS Sans Serif", 8));
    button->SetCaption("Закрыть");
    host_.show();
    QApplication::processEvents();
    Record();
  }

  QLabel* Label() const { return button->findChild<QLabel*>("lbl"); }
  QTimer* Timer1() const { return button->findChild<QTimer*>("Timer1"); }

  // The face the button shows, judged outside the caption, or -1 for none of the five.
  int ShownFace() {
    const QImage shot = Shot(*button);
    const qreal ratio = shot.devicePixelRatio();
    const QRect g = Label()->geometry();
    const QRect caption(QPoint(int(g.x() * ratio), int(g.y() * ratio)), g.size() * ratio);
    for (int face = 0; face < 5; ++face) {
      const QImage& ref = Reference(face);
      bool same = ref.size() == shot.size();
      for (int y = 0; same && y < shot.height(); ++y) {
        for (int x = 0; same && x < shot.width(); ++x) {
          if (!caption.contains(x, y) && shot.pixel(x, y) != ref.pixel(x, y))
            same = false;
        }
      }
      if (same)
        return face;
    }
    return -1;
  }

  // Sends a mouse event as the toolkit delivers it, to the button or (onLabel) to lbl, at
  // pos in the receiver's own pixels.
  void Send(QEvent::Type type, QPointF pos, Qt::MouseButton button_, Qt::MouseButtons held,
            bool onLabel = false, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QWidget* to = onLabel ? static_cast<QWidget*>(Label()) : button;
    QMouseEvent event(type, pos, to->mapToGlobal(pos), button_, held, mods);
    QApplication::sendEvent(to, &event);
  }
  void Move(QPointF pos, Qt::MouseButtons held = Qt::NoButton, bool onLabel = false) {
    Send(QEvent::MouseMove, pos, Qt::NoButton, held, onLabel);
  }
  void Press(QPointF pos, Qt::MouseButton b = Qt::LeftButton, bool onLabel = false) {
    Send(QEvent::MouseButtonPress, pos, b, b, onLabel);
  }
  void Release(QPointF pos, Qt::MouseButton b = Qt::LeftButton, bool onLabel = false) {
    Send(QEvent::MouseButtonRelease, pos, b, Qt::NoButton, onLabel);
  }

  std::vector<std::string> log;
  xpcmdbutton* button;  // owned by host_

 private:
  void Record() {
    auto mouse = [this](const char* name) {
      return [this, name](int16_t& b, int16_t& s, float& x, float& y) {
        Note(std::string(name) + "(" + std::to_string(b) + "," + std::to_string(s) + "," + Num(x) +
             "," + Num(y) + ")");
      };
    };
    QObject::connect(button, &xpcmdbutton::MouseDown, mouse("MouseDown"));
    QObject::connect(button, &xpcmdbutton::MouseMove, mouse("MouseMove"));
    QObject::connect(button, &xpcmdbutton::MouseUp, mouse("MouseUp"));
    QObject::connect(button, &xpcmdbutton::Click, [this] { Note("Click"); });
    QObject::connect(button, &xpcmdbutton::MouseOut, [this] { Note("MouseOut"); });
  }
  static std::string Num(float v) {
    return v == float(int(v)) ? std::to_string(int(v)) : std::to_string(v);
  }
  void Note(const std::string& what) { log.push_back(what + "/" + std::to_string(ShownFace())); }

  const QImage& Reference(int face) {
    auto& ref = references_[face];
    if (ref.isNull())
      ref = PaintedFace(button->size(), face);
    return ref;
  }

  QWidget host_;
  std::map<int, QImage> references_;
};

}  // namespace twinlark::testing
