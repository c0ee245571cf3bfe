#pragma once

#include <QObject>
#include <cstdint>
#include <functional>

class QAction;
class QLabel;
class QMainWindow;

namespace twinlark {

class Board;
class BoardKeys;
class OptionsPanel;
class PanelKeys;
class PanelStack;
class ResultPanel;

// Keyboard play of the whole window: the board's cursor, the panels' Tab chains and keys, and
// the menu's shortcuts. FocusFront, run whenever the panels have changed, gives the focus to the
// front panel's main button, or to the board when no panel is shown.
class WindowKeys : public QObject {
  Q_OBJECT

 public:
  // cellShell picks the board ring's tones and must outlive this object.
  // link is the about panel's link label, which openLink opens.
  WindowKeys(QMainWindow& window, Board& board, const int16_t& cellShell, const PanelStack& panels,
             OptionsPanel& options, const ResultPanel& result, QLabel& link,
             std::function<void()> openLink, QAction& newGame);

  void FocusFront();
  BoardKeys& boardKeys() const { return *boardKeys_; }

 private:
  Board& board_;
  BoardKeys* boardKeys_;
  PanelKeys* panelKeys_;
};

}  // namespace twinlark
