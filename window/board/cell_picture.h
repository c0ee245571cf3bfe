#pragma once

#include <QLabel>

namespace twinlark {

// The picture of one cell, a face img_co(i) or a cover img_cc(i), stretched to its size. The
// game hides and shows it as a widget, through setVisible, show and hide, and the ShowToParent
// and HideToParent events come as for one; hidden at start. shown() tells what the game set.
// The widget itself stays on screen with the board: hidden, it paints nothing and lets the
// pointer through to what lies behind, so the widget's own isHidden and isVisible say nothing
// of the cell, and are deleted here. Qt asks the X server where the pointer is at every show
// of a widget under it, a round trip per cell of a deal and per step of a sweep; this show asks
// none. The widget goes on screen with its parent after ShowWidget, called once.
class CellPicture : public QLabel {
  Q_OBJECT

 public:
  explicit CellPicture(QWidget* parent);

  void ShowWidget();

  void setVisible(bool visible) override;
  bool shown() const { return !hidden_; }
  bool isHidden() const = delete;
  bool isVisible() const = delete;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  bool hidden_ = true;
};

}  // namespace twinlark
