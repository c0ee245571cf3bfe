#pragma once

#include <QMenuBar>

class QFocusEvent;

namespace twinlark {

// The window's menu bar, whose bottom edge is one whole line at every scale: the style's own
// line, drawn item by item with a scaled 1 px pen, breaks at each item at 200 %. The item under
// the pointer or chosen by the keys (after Alt or F10) looks as the style draws an open item,
// in a box whose four edges are whole device pixels, laid over the bar's line: Fusion draws a
// selected item no other way than a plain one, and Return would run a command the player cannot
// see. The keys land on the first command that works and never on one that is disabled, which
// never looks chosen.
class MenuBar : public QMenuBar {
  Q_OBJECT

 public:
  explicit MenuBar(QWidget* parent);

  // The keys take the bar, as Alt gives it: on the first command that works.
  void TakeKeys();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void initStyleOption(QStyleOptionMenuItem* option, const QAction* action) const override;

 private:
  QAction* FirstEnabled() const;
};

}  // namespace twinlark
