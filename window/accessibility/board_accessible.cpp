#include "window/accessibility/board_accessible.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHash>
#include <QLabel>
#include <QMetaObject>
#include <utility>

#include "assets/face_names.h"
#include "window/accessibility/described.h"
#include "window/accessibility/reader_text.h"
#include "window/board/cell_geometry.h"
#include "window/board/cell_press.h"
#include "window/board/cover.h"
#include "window/board/face_pictures.h"
#include "window/keyboard/board_keys.h"

namespace twinlark {
namespace {

// The board itself, or the board that a cell's cover lies on, whatever layer lies between.
Board* BoardOf(const QObject* boardOrCover) {
  QObject* object = const_cast<QObject*>(boardOrCover);
  while (object != nullptr && qobject_cast<Board*>(object) == nullptr)
    object = object->parent();
  return static_cast<Board*>(object);
}

QHash<const QObject*, BoardAccessibility*>& Registered() {
  static QHash<const QObject*, BoardAccessibility*> boards;
  return boards;
}

}  // namespace

QString CellName(int16_t cell, const CellLook& look) {
  const int row = RowOf(cell) + 1;
  const int column = ColumnOf(cell) + 1;
  if (look.covered)
    return QCoreApplication::translate("Reader", "Ряд %1, клетка %2, закрыта").arg(row).arg(column);
  if (!look.open)
    return QCoreApplication::translate("Reader", "Ряд %1, клетка %2, пусто").arg(row).arg(column);
  //: An open cell: %1 the picture's name, %2 the row, %3 the cell in the row.
  const QString sentence =
      look.matched ? QCoreApplication::translate("Reader", "%1, пара найдена, ряд %2, клетка %3")
                   : QCoreApplication::translate("Reader", "%1, ряд %2, клетка %3");
  return sentence.arg(artwork::FaceName(look.pair), QString::number(row), QString::number(column));
}

BoardAccessibility::BoardAccessibility(Board& board, const FacePictures& faces,
                                       const BoardKeys& keys, QObject* parent)
    : QObject(parent),
      board_(board),
      faces_(faces),
      keys_(keys),
      note_(new BoardNote(board.parentWidget())),
      noteLife_(new QTimer(this)) {
  // Long enough for the reader to have asked all it needs of the note at its focus.
  noteLife_->setInterval(500);
  noteLife_->setSingleShot(true);
  connect(noteLife_, &QTimer::timeout, this, &BoardAccessibility::RetireNote);
  note_->setObjectName(QStringLiteral("board_note"));
  note_->hide();
  Registered().insert(&board_, this);
  Registered().insert(note_, this);
  board_.installEventFilter(this);
  for (int16_t cell = 1; cell <= kCells; ++cell) {
    Cover* cover = board_.cover(cell);
    cover->installEventFilter(this);
    board_.face(cell)->installEventFilter(this);
  }
  connect(&faces_, &FacePictures::FoundMarked, this, &BoardAccessibility::Recheck);
  connect(&keys_, &BoardKeys::CursorMoved, this, [this] {
    // A note the reader has not asked for yet, sent a moment ago, is read with the new cell in
    // it; any other is behind once the cursor moves on.
    if (noteLive() && !noteRead_ && noteSent_.isValid() && noteSent_.elapsed() < 250)
      return;
    RetireNote();
    SendFocus();
  });
  connect(&keys_, &BoardKeys::StayedAtEdge, this,
          [this] { Tell(QCoreApplication::translate("Reader", "Край поля.")); });
  ForgetAccessible(&board_);
  for (Cover* cover : board_.covers())
    ForgetAccessible(cover);
}

BoardAccessibility::~BoardAccessibility() {
  Registered().remove(&board_);
  Registered().remove(note_);
}

BoardAccessibility* BoardAccessibility::Of(const QObject* boardOrCover) {
  if (BoardAccessibility* found = Registered().value(boardOrCover, nullptr))
    return found;
  return Registered().value(BoardOf(boardOrCover), nullptr);
}

CellLook BoardAccessibility::Look(int16_t cell) const {
  CellLook look;
  look.covered = board_.cover(cell)->shown();
  look.open = !look.covered && board_.face(cell)->shown();
  if (look.open) {
    look.pair = faces_.shownPair(cell);
    look.matched = faces_.found(cell);
  }
  return look;
}

bool BoardAccessibility::holdsDeal() const {
  const CellLook first = Look(1);
  return first.covered || first.open;
}

int BoardAccessibility::foundPairs() const {
  int cells = 0;
  for (int16_t cell = 1; cell <= kCells; ++cell) {
    const CellLook look = Look(cell);
    cells += look.open && look.matched ? 1 : 0;
  }
  return cells / 2;
}

int16_t BoardAccessibility::cursor() const {
  return keys_.cursor();
}

bool BoardAccessibility::Focused(int16_t cell) const {
  return board_.hasFocus() && keys_.cursor() == cell;
}

void BoardAccessibility::Press(int16_t cell) const {
  PressCellAsMouse(board_, cell);
}

void BoardAccessibility::SetUnderPanel(bool under) {
  underPanel_ = under;
}

void BoardAccessibility::Tell(const QString& text) {
  if (!QAccessible::isActive())
    return;
  pendingNotes_.append(text);
  Schedule();
}

void BoardAccessibility::PairCovered(int16_t first, int16_t second) {
  Tell(QCoreApplication::translate("Reader", "Не пара, закрыты %1 и %2.")
           .arg(artwork::FaceName(faces_.shownPair(first)),
                artwork::FaceName(faces_.shownPair(second))));
}

// From the deal to the sweep's end the cells are not told one by one: the deal is told, and
// the cursor's cell once the sweep has covered it.
void BoardAccessibility::Dealt() {
  // A change told before the deal is no news any more.
  cursorChanged_ = false;
  dealing_ = true;
  SetQuiet();
  Tell(QCoreApplication::translate("Reader", "Новая игра."));
}

void BoardAccessibility::ClosingSweep(bool running) {
  closing_ = running;
  SetQuiet();
  if (running)
    Tell(QCoreApplication::translate("Reader", "Все пары найдены."));
}

void BoardAccessibility::PlayBegins() {
  dealing_ = false;
  SetQuiet();
  Tell(QCoreApplication::translate("Reader", "Игра началась."));
}

void BoardAccessibility::SetQuiet() {
  quiet_ = dealing_ || closing_;
  if (!quiet_)
    RecheckAll();
}

bool BoardAccessibility::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (watched == &board_) {
    // Qt reports the board itself as focused after this event; the cell follows it.
    if (type == QEvent::FocusIn)
      QMetaObject::invokeMethod(this, &BoardAccessibility::SendFocus, Qt::QueuedConnection);
    return false;
  }
  if (type != QEvent::ShowToParent && type != QEvent::HideToParent)
    return false;
  for (int16_t cell = 1; cell <= kCells; ++cell) {
    if (watched == board_.cover(cell) || watched == board_.face(cell)) {
      Recheck(cell);
      break;
    }
  }
  return false;
}

// Without a reader nothing listens: the names are not even made, and the first check once a
// reader is there reports the cell afresh.
void BoardAccessibility::Recheck(int16_t cell) {
  QString& last = lastNames_[cell - 1];
  if (!QAccessible::isActive() || quiet_) {
    last.clear();
    return;
  }
  const QString name = Name(cell);
  if (name == last)
    return;
  // The first look at a cell is no change to tell.
  const bool told = !last.isEmpty();
  last = name;
  // Orca 43 drops it, but a client that reads the change's text hears every cell.
  QAccessibleEvent changed(board_.cover(cell), QAccessible::NameChanged);
  QAccessible::updateAccessibility(&changed);
  if (told && cell == keys_.cursor()) {
    cursorChanged_ = true;
    changedName_ = name;
    Schedule();
  }
}

void BoardAccessibility::RecheckAll() {
  for (int16_t cell = 1; cell <= kCells; ++cell)
    Recheck(cell);
}

void BoardAccessibility::Schedule() {
  if (std::exchange(scheduled_, true))
    return;
  QMetaObject::invokeMethod(this, &BoardAccessibility::Flush, Qt::QueuedConnection);
}

void BoardAccessibility::Flush() {
  scheduled_ = false;
  QStringList told = std::exchange(pendingNotes_, {});
  const bool changed = std::exchange(cursorChanged_, false);
  if (!board_.hasFocus() || !QAccessible::isActive())
    return;
  QObject* target = note_;
  bool withCell = false;
  if (quiet_) {
    // The closing sweep may cover the winning press's cell before the reader asks for its
    // name: the note keeps the words of the change.
    if (changed)
      told.prepend(changedName_ + QLatin1Char('.'));
  } else if (!told.isEmpty()) {
    withCell = true;
  } else if (changed) {
    target = board_.cover(keys_.cursor());
  }
  if (told.isEmpty() && target == note_)
    return;
  if (target != note_) {
    RetireNote();
  } else {
    noteNews_ = told.join(QLatin1Char(' '));
    noteWithCell_ = withCell;
    noteRead_ = false;
    noteLife_->stop();
    noteSent_.start();
  }
  ForgetAccessible(target);
  QAccessibleEvent focus(target, QAccessible::Focus);
  QAccessible::updateAccessibility(&focus);
}

QString BoardAccessibility::NoteText() const {
  if (!noteLive())
    return Name(keys_.cursor());
  if (!std::exchange(noteRead_, true))
    noteLife_->start();
  if (!noteWithCell_)
    return noteNews_;
  return noteNews_ + QLatin1Char(' ') + Name(keys_.cursor());
}

// The news is gone: from now on the note reads as the cursor's cell, out of the reading.
void BoardAccessibility::RetireNote() {
  noteNews_.clear();
  noteLife_->stop();
}

void BoardAccessibility::SendFocus() {
  if (!board_.hasFocus() || quiet_)
    return;
  QAccessibleEvent focus(board_.cover(keys_.cursor()), QAccessible::Focus);
  QAccessible::updateAccessibility(&focus);
}

BoardAccessible::BoardAccessible(Board* board) : QAccessibleWidget(board, QAccessible::Grouping) {}

const Board& BoardAccessible::board() const {
  return *static_cast<const Board*>(widget());
}

// Unnamed: a reader would say the group's name on every return to the board.
QString BoardAccessible::text(QAccessible::Text) const {
  return {};
}

// The cursor's cell has the focus, not the group: a focused group would be read on its own.
QAccessible::State BoardAccessible::state() const {
  QAccessible::State state = QAccessibleWidget::state();
  state.focused = false;
  return state;
}

int BoardAccessible::childCount() const {
  const BoardAccessibility* access = BoardAccessibility::Of(widget());
  return access != nullptr && access->underPanel() ? 0 : kCells;
}

QAccessibleInterface* BoardAccessible::child(int index) const {
  if (index < 0 || index >= childCount())
    return nullptr;
  return QAccessible::queryAccessibleInterface(board().cover(static_cast<int16_t>(index + 1)));
}

int BoardAccessible::indexOfChild(const QAccessibleInterface* child) const {
  if (child == nullptr || childCount() == 0)
    return -1;
  const auto& covers = board().covers();
  for (int i = 0; i < kCells; ++i) {
    if (child->object() == covers[static_cast<std::size_t>(i)])
      return i;
  }
  return -1;
}

QAccessibleInterface* BoardAccessible::childAt(int x, int y) const {
  for (int i = 0; i < kCells; ++i) {
    QAccessibleInterface* cell = child(i);
    if (cell != nullptr && cell->rect().contains(x, y))
      return cell;
  }
  return nullptr;
}

QAccessibleInterface* BoardAccessible::focusChild() const {
  const BoardAccessibility* access = BoardAccessibility::Of(widget());
  if (access == nullptr || !board().hasFocus())
    return nullptr;
  return child(access->cursor() - 1);
}

QStringList BoardAccessible::actionNames() const {
  return {};
}

CellAccessible::CellAccessible(Cover* cover) : QAccessibleWidget(cover, QAccessible::Cell) {}

int16_t CellAccessible::cell() const {
  return static_cast<const Cover*>(widget())->cell();
}

BoardAccessibility* CellAccessible::access() const {
  return BoardAccessibility::Of(widget());
}

QString CellAccessible::text(QAccessible::Text t) const {
  const BoardAccessibility* a = access();
  if (t == QAccessible::Name && a != nullptr)
    return a->Name(cell());
  return {};
}

// The same states for every cell, whatever it shows, but the focus.
QAccessible::State CellAccessible::state() const {
  QAccessible::State state;
  state.focusable = true;
  const BoardAccessibility* a = access();
  state.focused = a != nullptr && a->Focused(cell());
  state.invisible = !widget()->window()->isVisible();
  return state;
}

QAccessibleInterface* CellAccessible::parent() const {
  return QAccessible::queryAccessibleInterface(BoardOf(widget()));
}

QRect CellAccessible::rect() const {
  const QWidget* board = BoardOf(widget());
  return QRect(board->mapToGlobal(CellPlace(cell())), QSize(kCoverSide, kCoverSide));
}

int CellAccessible::childCount() const {
  return 0;
}

QAccessibleInterface* CellAccessible::child(int) const {
  return nullptr;
}

int CellAccessible::indexOfChild(const QAccessibleInterface*) const {
  return -1;
}

QAccessibleInterface* CellAccessible::childAt(int, int) const {
  return nullptr;
}

QStringList CellAccessible::actionNames() const {
  return {pressAction()};
}

void CellAccessible::doAction(const QString& actionName) {
  if (actionName != pressAction())
    return;
  if (const BoardAccessibility* a = access())
    a->Press(cell());
}

QStringList CellAccessible::keyBindingsForAction(const QString&) const {
  return {};
}

NoteAccessible::NoteAccessible(BoardNote* note) : QAccessibleWidget(note, QAccessible::Cell) {}

BoardAccessibility* NoteAccessible::access() const {
  return BoardAccessibility::Of(widget());
}

QString NoteAccessible::text(QAccessible::Text t) const {
  const BoardAccessibility* a = access();
  if (t == QAccessible::Name && a != nullptr)
    return ReaderText(a->NoteText());
  return {};
}

QAccessible::State NoteAccessible::state() const {
  QAccessible::State state;
  const BoardAccessibility* a = access();
  const bool told = a != nullptr && a->noteLive() && a->board().hasFocus();
  state.focusable = true;
  state.focused = told;
  state.invisible = !told;
  return state;
}

// At the cursor's cell while the news is told, of no size after: Orca takes an element of the
// same role, name and place for the one it is on, and the cell that takes the focus from the
// note would go unread.
QRect NoteAccessible::rect() const {
  const BoardAccessibility* a = access();
  if (a == nullptr)
    return {};
  const QWidget& board = a->board();
  const QPoint place = board.mapToGlobal(CellPlace(a->cursor()));
  if (!a->noteLive())
    return QRect(place, QSize(0, 0));
  return QRect(place, QSize(kCoverSide, kCoverSide));
}

}  // namespace twinlark
