#pragma once

#include <QWidget>

namespace twinlark {

// The focus mark of a button: a dotted rectangle inside its face, drawn over the face and the
// caption while the button has the keyboard focus that a key, the game or the host gave it.
// A mouse press gives the focus without the mark; switching windows keeps what was shown. It
// takes no mouse event, so the button and its caption hear the pointer as before.
class FocusMark : public QWidget {
  Q_OBJECT

 public:
  explicit FocusMark(QWidget* button);

  // Whether the mark is drawn now.
  bool shown() const;

  // The dotted rectangle's inset from the face's edge, in logical px; its line is one device
  // pixel at 1× and two from 2× up.
  static constexpr int kInset = 3;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  QWidget& button_;
  bool marked_ = false;
};

}  // namespace twinlark
