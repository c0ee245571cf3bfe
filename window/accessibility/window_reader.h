#pragma once

#include <QObject>
#include <QString>
#include <array>
#include <functional>
#include <vector>

#include "window/accessibility/described.h"
#include "window/panels/label_names.h"

class QWidget;

namespace twinlark {

class Board;
class BoardAccessibility;
class BoardKeys;
class FacePictures;
class GameLabel;
class OptionsPanel;
class PanelStack;
class RecordsBox;
class ResultPanel;
class StatusBar;
class xpcmdbutton;
struct GameState;

// The elements of the window that a screen reader is told about, as the window built them.
struct ReaderParts {
  Board& board;
  const FacePictures& faces;
  const BoardKeys& boardKeys;
  const GameState& game;
  const PanelStack& panels;
  const std::array<GameLabel*, kLabels>& labels;
  OptionsPanel& options;
  const ResultPanel& result;
  const RecordsBox& records;
  StatusBar& status;
  // Whether the records panel shows a new row (its highlight blinks).
  std::function<bool()> newRecord;
  // Opens the about panel's link, as a click on it does.
  std::function<void()> openLink;
};

// What every element of the window tells a screen reader: the board's cells, the options, the
// status bar and the records rows. PanelsChanged, run after the focus has moved for a change of
// the panels, tells a panel that has just been shown its news on the button with the focus.
class WindowReader : public QObject {
  Q_OBJECT

 public:
  WindowReader(ReaderParts parts, QObject* parent = nullptr);
  ~WindowReader() override;

  void PanelsChanged();
  // The clock's text has changed.
  void StatusChanged();
  // No browser took the about panel's link: told on the link, which a reader on it hears.
  void LinkFailed(const QString& text);
  // The status bar's words: "Прошло 39 секунд. Найдено 12 пар из 28."
  QString StatusText() const;
  BoardAccessibility& boardAccess() const { return *boardAccess_; }
  // "place, name, time" of records row r (0..9), as a screen reader reads it.
  QString RowName(int row) const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Describe(QWidget* widget, Described described);
  void DescribeElements();
  void DescribePanels();
  void DescribeRecords();
  void DescribeLabels();
  xpcmdbutton& RecordsClose() const;
  bool TakesFocusQuietly(QObject* watched, QEvent* event);
  bool WalkRows(int key);
  bool TabRows();
  void FocusReader(QWidget* widget);
  // Every row, as the panel reads them when it opens.
  QString RowsText() const;
  void TellMissedTable();
  int NewRow() const;
  void TellResult();
  void TellRecords();

  ReaderParts parts_;
  std::vector<QWidget*> described_;
  std::array<bool, 4> shown_{};
  std::array<QWidget*, 10> rows_{};
  int walkedRow_ = -1;        // the records row the arrows are on, -1 before the first
  bool rowsFocused_ = false;  // the reader's focus is on that row, not on "Закрыть"
  bool recordsButtonShown_ = false;
  BoardAccessibility* boardAccess_ = nullptr;
};

}  // namespace twinlark
