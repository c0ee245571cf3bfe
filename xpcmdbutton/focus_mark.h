#pragma once

#include <QWidget>

namespace twinlark {

class CaptionLabel;

// The focus mark of a button: a dotted rectangle inside its face, drawn over the face while
// the button has the keyboard focus that a key, the game or the host gave it. A mouse press
// gives the focus without the mark; switching windows keeps what was shown. It takes no mouse
// event, so the button and its caption hear the pointer as before.
//
// The game's buttons are barely taller than their caption, so a descender or a capital may
// reach the rectangle's line: there the line breaks, a device pixel clear of the glyph, as an
// underline skips a descender.
class FocusMark : public QWidget {
  Q_OBJECT

 public:
  FocusMark(QWidget* button, const CaptionLabel& caption);

  // Whether the mark is drawn now.
  bool shown() const;

  // The dotted rectangle's inset from the face's edge, in logical px; its line and its dots
  // are one device pixel at 1× and two above.
  static constexpr int kInset = 2;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  QWidget& button_;
  const CaptionLabel& caption_;
  bool marked_ = false;
};

}  // namespace twinlark
