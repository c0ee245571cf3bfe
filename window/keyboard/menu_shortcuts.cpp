/*
 * Binds the standard New key to the given command, and Quit and F10 to two actions of the window's
 * own that have no menu entry.
 */
#include "window/keyboard/menu_shortcuts.h"

#include <QAction>
#include <QKeySequence>
#include <QMainWindow>

#include "window/widgets/menu_bar.h"

namespace twinlark {

void AddMenuShortcuts(QMainWindow& window, QAction& newGame) {
  newGame.setShortcut(QKeySequence::New);
  auto* closeWindow = new QAction(&window);
  closeWindow->setObjectName(QStringLiteral("CloseWindow"));
  closeWindow->setShortcut(QKeySequence::Quit);
  // Being the action's parent is not enough: its shortcut works only once the action is added to a
  // widget.
  window.addAction(closeWindow);
  QObject::connect(closeWindow, &QAction::triggered, &window, &QWidget::close);
  // With a menu bar of another class the cast gives null and F10 stays unbound.
  if (auto* bar = qobject_cast<MenuBar*>(window.menuBar())) {
    auto* menuKeys = new QAction(&window);
    menuKeys->setObjectName(QStringLiteral("MenuKeys"));
    menuKeys->setShortcut(Qt::Key_F10);
    window.addAction(menuKeys);
    QObject::connect(menuKeys, &QAction::triggered, bar, &MenuBar::TakeKeys);
  }
}

}  // namespace twinlark
