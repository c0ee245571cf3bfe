/*
 * Draws a ring of two lines, dark outside and light inside, around a rectangle in the parent's
 * coordinates. Around places and raises the widget, SetTones changes its colours, and both ask for
 * a repaint. The frame starts hidden and neither of them shows it: that is left to the caller.
 */
#include "window/focus_frame.h"

#include <QPainter>
#include <array>

namespace twinlark {

FocusTones FocusTonesOf(int16_t style) {
  // Style 0: the card back's navy on white; 1: the sandstone's umber on cream; 2: the tiles'
  // near-black green on mint.
  static const std::array<FocusTones, 3> tones{{
      {QColor(0x0A, 0x12, 0x3C), QColor(0xFF, 0xFF, 0xFF)},
      {QColor(0x2B, 0x14, 0x00), QColor(0xFF, 0xF6, 0xD8)},
      {QColor(0x02, 0x1C, 0x14), QColor(0xDC, 0xFF, 0xF0)},
  }};
  // A style outside 0..2 takes the tones of style 0.
  return tones[style >= 0 && style < 3 ? style : 0];
}

FocusFrame::FocusFrame(QWidget* parent) : QWidget(parent), tones_(FocusTonesOf(0)) {
  setObjectName(QStringLiteral("focus_frame"));
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setAttribute(Qt::WA_NoSystemBackground);
  setFocusPolicy(Qt::NoFocus);
  hide();
}

void FocusFrame::Around(const QRect& inner, int gap) {
  const int reach = gap + 2 * kLineWidth;
  QRect outer = inner.adjusted(-reach, -reach, reach, reach);
  // Where the parent's edge cuts the frame, the ring is still closed, as paintEvent draws along
  // the widget's own edges.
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
  const QRect all = rect();
  const int w = kLineWidth;
  const auto ring = [&painter](const QRect& r, int width, const QColor& colour) {
    painter.fillRect(QRect(r.left(), r.top(), r.width(), width), colour);
    // QRect::bottom() is the last row inside, hence the + 1: at height 10, a 2 px line fills rows
    // 8 and 9.
    painter.fillRect(QRect(r.left(), r.bottom() - width + 1, r.width(), width), colour);
    painter.fillRect(QRect(r.left(), r.top(), width, r.height()), colour);
    painter.fillRect(QRect(r.right() - width + 1, r.top(), width, r.height()), colour);
  };
  ring(all, w, tones_.dark);
  ring(all.adjusted(w, w, -w, -w), w, tones_.light);
}

}  // namespace twinlark
