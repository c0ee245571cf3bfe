#pragma once

#include <QMenuBar>

namespace twinlark {

// The window's menu bar, whose bottom edge is one whole line at every scale: the style's own
// line, drawn item by item with a scaled 1 px pen, breaks at each item at 200 %. The item under
// the pointer or chosen by the keys (after Alt) looks as the style draws an open item: Fusion
// draws a selected item no other way than a plain one, and Return would run a command the
// player cannot see.
class MenuBar : public QMenuBar {
  Q_OBJECT

 public:
  explicit MenuBar(QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void initStyleOption(QStyleOptionMenuItem* option, const QAction* action) const override;
};

}  // namespace twinlark
