#pragma once

#include <QObject>
#include <cstdint>

class QKeyEvent;

namespace twinlark {

class Board;
class FocusFrame;

// The board's keyboard cursor. The board takes the keyboard focus; the arrow keys move the
// cursor one cell and stop at the board's edges, Home and End go to the first and the last cell
// of its row, and Space or Enter presses the cursor's cover as the mouse would (nothing on an
// open cell). A held key's repeats press nothing. The focus ring shows the cursor once a key
// has been used on the board and hides again when a mouse button goes down on it; a press also
// brings the cursor to the pressed cell, so the keys go on from there.
class BoardKeys : public QObject {
  Q_OBJECT

 public:
  // cellShell picks the ring's tones and must outlive this object.
  BoardKeys(Board& board, const int16_t& cellShell, QObject* parent = nullptr);

  int16_t cursor() const { return cursor_; }
  bool ringShown() const;
  void MoveTo(int16_t cell);

 signals:
  void CursorMoved(int16_t cell);
  // An arrow, Home or End found the cursor at the edge it goes to.
  void StayedAtEdge();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool OnKey(const QKeyEvent& key);
  void OnMousePress(QObject* watched);
  void UpdateRing();

  Board& board_;
  const int16_t& cellShell_;
  FocusFrame* ring_;
  int16_t cursor_ = 1;
  bool keysUsed_ = false;
};

}  // namespace twinlark
