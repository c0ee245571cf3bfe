#include "window/widgets/menu_bar.h"

#include <QCoreApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QStyleOptionMenuItem>

#include "window/widgets/crisp_frame.h"

namespace twinlark {

MenuBar::MenuBar(QWidget* parent) : QMenuBar(parent) {
  setNativeMenuBar(false);
}

QAction* MenuBar::FirstEnabled() const {
  for (QAction* action : actions()) {
    if (action->isEnabled() && action->isVisible() && !actionGeometry(action).isEmpty())
      return action;
  }
  return nullptr;
}

void MenuBar::TakeKeys() {
  // Alt pressed and let go alone is how Qt gives the bar to the keys, or takes them back.
  for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
    QKeyEvent alt(type, Qt::Key_Alt, type == QEvent::KeyPress ? Qt::AltModifier : Qt::NoModifier);
    QCoreApplication::sendEvent(window(), &alt);
  }
}

void MenuBar::focusInEvent(QFocusEvent* event) {
  QMenuBar::focusInEvent(event);
  // Qt's keys start on the first item, usable or not.
  if (event->reason() == Qt::MenuBarFocusReason && activeAction() != nullptr &&
      !activeAction()->isEnabled())
    setActiveAction(FirstEnabled());
}

void MenuBar::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QColor face = palette().color(QPalette::Window);
  painter.fillRect(rect(), face);
  // The bar's line first: a chosen item's box lies over it, whole on its four sides.
  DrawCrispEdges(painter, rect(), face.darker(112), Qt::BottomEdge);
  int flags = Qt::AlignCenter | Qt::TextShowMnemonic | Qt::TextDontClip | Qt::TextSingleLine;
  if (!style()->styleHint(QStyle::SH_UnderlineShortcut, nullptr, this))
    flags |= Qt::TextHideMnemonic;
  for (QAction* action : actions()) {
    const QRect place = actionGeometry(action);
    if (place.isEmpty() || !action->isVisible())
      continue;
    QStyleOptionMenuItem option;
    initStyleOption(&option, action);
    const bool enabled = option.state & QStyle::State_Enabled;
    const bool chosen = option.state & QStyle::State_Sunken;
    if (chosen) {
      const QColor highlight = palette().color(QPalette::Highlight);
      painter.fillRect(place, highlight);
      DrawCrispEdges(painter, place, highlight.darker(125));
    }
    // Where Fusion sets its items' captions.
    style()->drawItemText(&painter, place.adjusted(0, 1, 0, -3), flags, option.palette, enabled,
                          option.text, chosen ? QPalette::HighlightedText : QPalette::ButtonText);
  }
}

void MenuBar::initStyleOption(QStyleOptionMenuItem* option, const QAction* action) const {
  QMenuBar::initStyleOption(option, action);
  if (!(option->state & QStyle::State_Enabled))
    option->state &= ~(QStyle::State_Selected | QStyle::State_Sunken);
  else if (option->state & QStyle::State_Selected)
    option->state |= QStyle::State_Sunken;
}

}  // namespace twinlark
