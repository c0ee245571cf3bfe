/*
 * Turns keys on the board into cursor moves and cover presses, and keeps the focus ring on the
 * cursor's cell. One event filter sits on the board and on the cells' covers and faces: keys count
 * only from the board, mouse presses from them all. Both move the cursor through MoveTo, while
 * keysUsed_ remembers which came last and, with the board's focus, decides whether the ring shows.
 */
#include "window/keyboard/board_keys.h"

#include <QKeyEvent>
#include <QLabel>

#include "window/board/board.h"
#include "window/board/cell_geometry.h"
#include "window/board/cell_press.h"
#include "window/board/cover.h"
#include "window/widgets/focus_frame.h"

namespace twinlark {
namespace {}  // namespace

BoardKeys::BoardKeys(Board& board, const int16_t& cellShell, QObject* parent)
    : QObject(parent), board_(board), cellShell_(cellShell), ring_(new FocusFrame(&board)) {
  ring_->setObjectName(QStringLiteral("board_focus"));
  board_.setFocusPolicy(Qt::StrongFocus);
  board_.installEventFilter(this);
  for (int16_t cell = 1; cell <= kCells; ++cell) {
    board_.cover(cell)->installEventFilter(this);
    board_.face(cell)->installEventFilter(this);
  }
  UpdateRing();
}

// Asks for the ring's own hidden flag, so the answer does not depend on the window being on
// screen.
bool BoardKeys::ringShown() const {
  return !ring_->isHidden();
}

void BoardKeys::MoveTo(int16_t cell) {
  if (cell < 1 || cell > kCells || cell == cursor_)
    return;
  cursor_ = cell;
  UpdateRing();
  emit CursorMoved(cursor_);
}

bool BoardKeys::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::KeyPress:
      return watched == &board_ && OnKey(static_cast<const QKeyEvent&>(*event));
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
      // The press is only observed: the false below lets it go on to the widget under the mouse.
      OnMousePress(watched);
      return false;
    case QEvent::FocusIn:
    case QEvent::FocusOut:
      if (watched == &board_)
        UpdateRing();
      return false;
    default:
      return false;
  }
}

bool BoardKeys::OnKey(const QKeyEvent& key) {
  // Shortcuts and the menu bar's Alt keep their keys.
  if (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
    return false;
  const int row = RowOf(cursor_);
  const int column = ColumnOf(cursor_);
  int16_t target = cursor_;
  switch (key.key()) {
    case Qt::Key_Left:
      // In column 0 the clamp gives column 0 again, so the target equals the cursor; that equality
      // is how an edge is recognised after the switch.
      target = CellAt(row, std::max(column - 1, 0));
      break;
    case Qt::Key_Right:
      target = CellAt(row, std::min(column + 1, kColumns - 1));
      break;
    case Qt::Key_Up:
      target = CellAt(std::max(row - 1, 0), column);
      break;
    case Qt::Key_Down:
      target = CellAt(std::min(row + 1, kRows - 1), column);
      break;
    case Qt::Key_Home:
      target = CellAt(row, 0);
      break;
    case Qt::Key_End:
      target = CellAt(row, kColumns - 1);
      break;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
      keysUsed_ = true;
      UpdateRing();
      if (!key.isAutoRepeat())
        PressCellAsMouse(board_, cursor_);
      return true;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
      // Nothing else on the board takes the focus.
      return true;
    default:
      return false;
  }
  // MoveTo returns early when the target is the cursor, so a first key pressed at an edge needs
  // the ring brought up here.
  keysUsed_ = true;
  UpdateRing();
  // A held key says it once.
  if (target == cursor_ && !key.isAutoRepeat())
    emit StayedAtEdge();
  MoveTo(target);
  return true;
}

void BoardKeys::OnMousePress(QObject* watched) {
  keysUsed_ = false;
  for (int16_t cell = 1; cell <= kCells; ++cell) {
    if (watched == board_.cover(cell) || watched == board_.face(cell)) {
      MoveTo(cell);
      break;
    }
  }
  // MoveTo has not refreshed the ring if the press hit the cursor's own cell or no cell, and it
  // must still hide.
  UpdateRing();
}

void BoardKeys::UpdateRing() {
  ring_->SetTones(FocusTonesOf(cellShell_));
  ring_->Around(CoverRect(cursor_), -FocusFrame::kLineWidth);
  ring_->setVisible(keysUsed_ && board_.hasFocus());
}

}  // namespace twinlark
