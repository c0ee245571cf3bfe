#include "window/keyboard/menu_shortcuts.h"

#include <QAction>
#include <QKeySequence>
#include <QMainWindow>

namespace twinlark {

void AddMenuShortcuts(QMainWindow& window, QAction& newGame) {
  newGame.setShortcut(QKeySequence::New);
  auto* closeWindow = new QAction(&window);
  closeWindow->setObjectName(QStringLiteral("CloseWindow"));
  closeWindow->setShortcut(QKeySequence::Quit);
  window.addAction(closeWindow);
  QObject::connect(closeWindow, &QAction::triggered, &window, &QWidget::close);
}

}  // namespace twinlark
