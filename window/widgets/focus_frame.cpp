#include "window/widgets/focus_frame.h"

#include <QPainter>
#include <QTransform>
#include <algorithm>
#include <array>
#include <cstdlib>

#include "window/widgets/crisp_frame.h"

namespace twinlark {

FocusTones FocusTonesOf(int16_t style) {
  // Each style's ink and the light of its own hover picture: the card back's gold edge, the
  // sandstone's white inlay, the tiles' mint glow.
  static const std::array<FocusTones, 3> tones{{
      {QColor(0x00, 0x08, 0x26), QColor(0xFF, 0xD2, 0x00)},
      {QColor(0x22, 0x10, 0x00), QColor(0xFF, 0xFF, 0xFF)},
      {QColor(0x00, 0x16, 0x10), QColor(0xA8, 0xFF, 0xE0)},
  }};
  return tones[style >= 0 && style < 3 ? style : 0];
}

FocusTones PanelFocusTones() {
  return FocusTonesOf(0);
}

FocusFrame::FocusFrame(QWidget* parent) : QWidget(parent), tones_(FocusTonesOf(0)) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setAttribute(Qt::WA_NoSystemBackground);
  setFocusPolicy(Qt::NoFocus);
  hide();
}

void FocusFrame::Around(const QRect& inner, int gap) {
  inner_ = inner;
  gap_ = gap;
  // One pixel more on each side holds the ring's device pixels whichever way its edges round.
  const int reach = gap + 2 * kLineWidth + 1;
  QRect outer = inner.adjusted(-reach, -reach, reach, reach);
  if (parentWidget() != nullptr)
    outer &= parentWidget()->rect();
  setGeometry(outer);
  raise();
  update();
}

void FocusFrame::SetTones(const FocusTones& tones) {
  tones_ = tones;
  update();
}

void FocusFrame::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QTransform device = painter.deviceTransform();
  const qreal ratio = device.m11();
  // Lengths in whole device pixels, the same on every side.
  const auto pixels = [ratio](int logical) {
    const int length = qRound(std::abs(logical) * ratio);
    return logical < 0 ? -length : length;
  };
  const int w = std::max(1, pixels(kLineWidth));
  const int reach = pixels(gap_) + 2 * w;
  // Laid out whole and clipped by the widget's edges: a ring cut at the board's edge keeps each
  // band where it lies on an inner cell.
  const QRect all =
      DeviceFillRect(device, inner_.translated(-pos())).adjusted(-reach, -reach, reach, reach);
  painter.setWorldTransform(device.inverted() * painter.worldTransform());
  const auto ring = [&painter](const QRect& r, int width, const QColor& colour) {
    painter.fillRect(QRect(r.left(), r.top(), r.width(), width), colour);
    painter.fillRect(QRect(r.left(), r.bottom() - width + 1, r.width(), width), colour);
    painter.fillRect(QRect(r.left(), r.top(), width, r.height()), colour);
    painter.fillRect(QRect(r.right() - width + 1, r.top(), width, r.height()), colour);
  };
  ring(all, w, tones_.dark);
  ring(all.adjusted(w, w, -w, -w), w, tones_.light);
}

}  // namespace twinlark
