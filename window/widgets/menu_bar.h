#pragma once

#include <QMenuBar>

namespace twinlark {

// The window's menu bar, whose bottom edge is one whole line at every scale: the style's own
// line, drawn item by item with a scaled 1 px pen, breaks at each item at 200 %.
class MenuBar : public QMenuBar {
  Q_OBJECT

 public:
  explicit MenuBar(QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace twinlark
