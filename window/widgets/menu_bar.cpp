#include "window/widgets/menu_bar.h"

#include <QPainter>
#include <QStyleOptionMenuItem>

#include "window/widgets/crisp_frame.h"

namespace twinlark {

MenuBar::MenuBar(QWidget* parent) : QMenuBar(parent) {
  setNativeMenuBar(false);
}

void MenuBar::paintEvent(QPaintEvent* event) {
  QMenuBar::paintEvent(event);
  QPainter painter(this);
  const QColor face = palette().color(QPalette::Window);
  // The style's line lies in the last two pixels; the items' text never reaches them.
  painter.fillRect(QRect(0, height() - 2, width(), 2), face);
  DrawCrispEdges(painter, rect(), face.darker(112), Qt::BottomEdge);
}

void MenuBar::initStyleOption(QStyleOptionMenuItem* option, const QAction* action) const {
  QMenuBar::initStyleOption(option, action);
  if (option->state & QStyle::State_Selected)
    option->state |= QStyle::State_Sunken;
}

}  // namespace twinlark
