#pragma once

#include <QAccessibleWidget>
#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QWidget>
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

// "Ряд 2, клетка 5, закрыта", "ключ, ряд 2, клетка 5", "ключ, пара найдена, ряд 2, клетка 5":
// the picture first, as it is what the player listens for; "пусто" before the first deal. A
// covered cell's name gives its place and nothing else. No ":" or ">", which a reader spells.
QString CellName(int16_t cell, const CellLook& look);

// Where the reader's notes are told: an element of its own beside the board, outside the tree's
// reading while nothing is told.
class BoardNote : public QWidget {
  Q_OBJECT

 public:
  using QWidget::QWidget;
};

// The board as a screen reader sees it: an unnamed group of 56 cells in reading order, each
// with a press action that presses the cover as a mouse would, and no cells while a panel lies
// over the board. The keyboard cursor's cell is the focused one while the board has the focus.
//
// Orca 43 on Qt 6.4 drops every name change (the bridge sends an object, not the text) and
// says nothing for a focus event on the object it is already on. So when the cursor's cell
// changes what it shows, its interface is dropped and the fresh one takes the focus, which Orca
// reads as a new element. A note ("Не пара, закрыты ключ и флаг.") goes the same way on the
// note element, followed by the cursor's cell, in one utterance: a second focus would cut the
// first. What changes within one turn of the event loop is told once, at its end.
class BoardAccessibility : public QObject {
  Q_OBJECT

 public:
  BoardAccessibility(Board& board, const FacePictures& faces, const BoardKeys& keys,
                     QObject* parent = nullptr);
  ~BoardAccessibility() override;

  const Board& board() const { return board_; }
  CellLook Look(int16_t cell) const;
  QString Name(int16_t cell) const { return CellName(cell, Look(cell)); }
  int16_t cursor() const;
  bool Focused(int16_t cell) const;
  void Press(int16_t cell) const;
  // Some cell shows a cover or a face: a game was dealt.
  bool holdsDeal() const;
  // The pairs whose two cells show as found.
  int foundPairs() const;
  // A panel lies over the board: its cells leave the tree.
  void SetUnderPanel(bool under);
  bool underPanel() const { return underPanel_; }

  // What the engine tells of the game, as notes.
  void PairCovered(int16_t first, int16_t second);
  void Dealt();
  void PlayBegins();
  // The closing sweep, which covers the board cell by cell, starts or ends.
  void ClosingSweep(bool running);

  // Tells the reader text once, with the cursor's cell after it, if the board has the focus.
  void Tell(const QString& text);
  // What the note says when asked: the news and the cursor's cell as it is at that moment; once
  // the reader has had it, the cursor's cell alone, like the cell itself. Asking is the reader's
  // reading of it: the news is gone a moment later.
  QString NoteText() const;
  // The note holds news not yet gone.
  bool noteLive() const { return !noteNews_.isEmpty(); }
  const QWidget& note() const { return *note_; }

  // The one that describes this board, cover or note, if there is one.
  static BoardAccessibility* Of(const QObject* boardOrCover);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Recheck(int16_t cell);
  void RecheckAll();
  // From a deal to the opening sweep's end, and during the closing sweep, the cells' changes are
  // not told one by one.
  void SetQuiet();
  void Schedule();
  void Flush();
  void SendFocus();
  void RetireNote();

  Board& board_;
  const FacePictures& faces_;
  const BoardKeys& keys_;
  BoardNote* note_;
  std::array<QString, kCells> lastNames_;
  QStringList pendingNotes_;
  QString noteNews_;               // the news the note tells, empty once it is gone
  bool noteWithCell_ = false;      // the cursor's cell follows the news
  mutable bool noteRead_ = false;  // the reader has asked for the note
  QElapsedTimer noteSent_;         // since the note took the focus
  QTimer* noteLife_;               // the news goes once it runs out after the first reading
  QString changedName_;            // the cursor's cell's name when it last changed
  bool cursorChanged_ = false;
  bool scheduled_ = false;
  bool dealing_ = false;
  bool closing_ = false;
  bool quiet_ = false;
  bool underPanel_ = false;
};

class BoardAccessible : public QAccessibleWidget {
 public:
  explicit BoardAccessible(Board* board);

  QString text(QAccessible::Text t) const override;
  QAccessible::State state() const override;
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
  // The board, whose children the cells are, not the layer their covers lie on.
  QAccessibleInterface* parent() const override;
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

// The note: the last note told, at the cursor's cell, focused while the board is; empty and
// invisible once the cursor moves on. It has the cells' role, for which Orca says no role word
// (a label would be read "метка" after every note).
class NoteAccessible : public QAccessibleWidget {
 public:
  explicit NoteAccessible(BoardNote* note);

  QString text(QAccessible::Text t) const override;
  QAccessible::State state() const override;
  QRect rect() const override;

 private:
  BoardAccessibility* access() const;
};

}  // namespace twinlark
