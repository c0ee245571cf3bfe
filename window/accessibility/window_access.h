#pragma once

#include <QObject>
#include <QString>
#include <array>
#include <functional>
#include <vector>

#include "window/accessibility/panels_accessible.h"

class QWidget;

namespace twinlark {

class Board;
class BoardKeys;
class MainWindow;
class OptionsPanel;
class PanelKeys;
class RecordsBox;
class ResultPanel;

// Keyboard play and screen-reader access of the window: the board's cursor, the panels' keys,
// the menu's shortcuts and what every element tells a screen reader. The window calls
// PanelsChanged whenever it has shown or hidden panels; the focus then goes to the front
// panel's main button, or to the board when no panel is left, and a panel that has just been
// shown tells its news to the reader on that button.
class WindowAccess : public QObject {
  Q_OBJECT

 public:
  // newRecord tells whether the records panel shows a new row (its highlight blinks).
  WindowAccess(MainWindow& window, Board& board, OptionsPanel& options, ResultPanel& result,
               RecordsBox& records, std::function<bool()> newRecord);
  ~WindowAccess() override;

  void PanelsChanged();

  BoardKeys& boardKeys() const { return *boardKeys_; }
  PanelKeys& panelKeys() const { return *panelKeys_; }
  // "place, name, time" of records row r (0..9), as a screen reader reads it.
  QString RowName(int row) const;

 private:
  void Describe(QWidget* widget, Described described);
  void DescribeElements();
  int NewRow() const;
  void DescribeRecords();
  void TellResult();
  void TellRecords();
  bool eventFilter(QObject* watched, QEvent* event) override;

  MainWindow& window_;
  Board& board_;
  OptionsPanel& options_;
  ResultPanel& result_;
  RecordsBox& records_;
  std::function<bool()> newRecord_;
  BoardKeys* boardKeys_;
  PanelKeys* panelKeys_ = nullptr;
  std::vector<QWidget*> described_;
  std::array<bool, 4> shown_{};
  std::array<QWidget*, 10> rows_{};
  QWidget* progress_ = nullptr;
  bool activated_ = false;
};

}  // namespace twinlark
