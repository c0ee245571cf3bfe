#pragma once

class QAction;
class QMainWindow;

namespace twinlark {

// The desktop's standard keys for the menu: New for "Новая игра" (which, being the command's
// own, does nothing while the command is disabled) and Quit for closing the window as its close
// box does, which stores the settings; F10 gives the menu bar to the keys as Alt does.
void AddMenuShortcuts(QMainWindow& window, QAction& newGame);

}  // namespace twinlark
