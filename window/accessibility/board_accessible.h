#pragma once

#include <QAccessibleWidget>
#include <QObject>
#include <QString>
#include <array>
#include <cstdint>

#include "window/board/board.h"

namespace twinlark {

class BoardKeys;
class Cover;
class FacePictures;

// What a screen reader may learn of a cell: only what the player sees on it.
struct CellLook {
  bool covered = false;  // its cover is shown
  bool open = false;     // its face is shown and no cover lies over it
  int16_t pair = 0;      // the picture it shows, read only while it is open
  bool matched = false;  // its pair is found, read only while it is open
};

// "Ряд 2, клетка 5: закрыта", "Ряд 2, клетка 5: ключ", "Ряд 2, клетка 5: ключ, пара найдена";
// "пусто" before the first deal. A covered cell's name gives its place and nothing else.
QString CellName(int16_t cell, const CellLook& look);

// The board as a screen reader sees it: a group of 56 push buttons in reading order, one per
// cell, each with a press action that presses the cover as a mouse would. The keyboard
// cursor's cell is the focused one while the board has the focus. It sends the events: a name
// change when a cell opens, is covered again or its pair is found, and a focus event when the
// cursor moves.
class BoardAccessibility : public QObject {
  Q_OBJECT

 public:
  BoardAccessibility(Board& board, const FacePictures& faces, const BoardKeys& keys,
                     QObject* parent = nullptr);
  ~BoardAccessibility() override;

  const Board& board() const { return board_; }
  CellLook Look(int16_t cell) const;
  QString Name(int16_t cell) const { return CellName(cell, Look(cell)); }
  bool Focused(int16_t cell) const;
  void Press(int16_t cell) const;

  // The one that describes this board or cover, if there is one.
  static BoardAccessibility* Of(const QObject* boardOrCover);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Recheck(int16_t cell);
  void SendFocus();

  Board& board_;
  const FacePictures& faces_;
  const BoardKeys& keys_;
  std::array<QString, kCells> lastNames_;
};

class BoardAccessible : public QAccessibleWidget {
 public:
  explicit BoardAccessible(Board* board);

  QString text(QAccessible::Text t) const override;
  int childCount() const override;
  QAccessibleInterface* child(int index) const override;
  int indexOfChild(const QAccessibleInterface* child) const override;
  QAccessibleInterface* childAt(int x, int y) const override;
  QAccessibleInterface* focusChild() const override;
  QStringList actionNames() const override;

 private:
  const Board& board() const;
};

class CellAccessible : public QAccessibleWidget {
 public:
  explicit CellAccessible(Cover* cover);

  QString text(QAccessible::Text t) const override;
  QAccessible::State state() const override;
  QRect rect() const override;
  int childCount() const override;
  QAccessibleInterface* child(int index) const override;
  int indexOfChild(const QAccessibleInterface* child) const override;
  QAccessibleInterface* childAt(int x, int y) const override;
  QStringList actionNames() const override;
  void doAction(const QString& actionName) override;
  QStringList keyBindingsForAction(const QString& actionName) const override;

 private:
  int16_t cell() const;
  BoardAccessibility* access() const;
};

}  // namespace twinlark
