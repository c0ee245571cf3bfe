#pragma once

#include <QColor>
#include <QRect>
#include <QWidget>
#include <cstdint>

namespace twinlark {

// The two tones of the keyboard focus ring for a cell style: a dark outer line and a light inner
// one, so that one of them stands out on every picture, on the grey board and on the panels.
struct FocusTones {
  QColor dark;
  QColor light;
};
FocusTones FocusTonesOf(int16_t style);
// The panels' one mark, around the style previews as around the link: the card back's navy and
// gold, both of which stand out on the white panel beside every preview, where the sandstone's
// white inlay vanished.
FocusTones PanelFocusTones();

// A ring of two tones, each two logical pixels wide, drawn over its siblings without taking any
// mouse event. `Around` places it so that its two lines lie just outside `inner` grown by `gap`,
// clipped to the parent: a side that reaches past the parent's edge is cut there, the part of
// it inside the parent left where it is. The
// ring is laid out in device pixels around the pixels a fill of `inner` covers, each line
// round(2 × ratio) pixels wide on every side: rounding each edge of a 1.25 × scaled ring on its
// own made it 2 pixels wider on one side than on the other.
class FocusFrame : public QWidget {
  Q_OBJECT

 public:
  explicit FocusFrame(QWidget* parent);

  void Around(const QRect& inner, int gap);
  void SetTones(const FocusTones& tones);

  static constexpr int kLineWidth = 2;  // logical px for each tone

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  FocusTones tones_;
  QRect inner_;  // in the parent's coordinates
  int gap_ = 0;
};

}  // namespace twinlark
