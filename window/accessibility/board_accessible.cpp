#include "window/accessibility/board_accessible.h"

#include <QEvent>
#include <QHash>
#include <QLabel>
#include <QMetaObject>

#include "assets/face_names.h"
#include "window/accessibility/described.h"
#include "window/board/cell_geometry.h"
#include "window/board/cell_press.h"
#include "window/board/cover.h"
#include "window/board/face_pictures.h"
#include "window/keyboard/board_keys.h"

namespace twinlark {
namespace {

QHash<const QObject*, BoardAccessibility*>& Registered() {
  static QHash<const QObject*, BoardAccessibility*> boards;
  return boards;
}

}  // namespace

QString CellName(int16_t cell, const CellLook& look) {
  const QString place =
      QStringLiteral("Ряд %1, клетка %2: ").arg(RowOf(cell) + 1).arg(ColumnOf(cell) + 1);
  if (look.covered)
    return place + QStringLiteral("закрыта");
  if (!look.open)
    return place + QStringLiteral("пусто");
  QString name = place + artwork::FaceName(look.pair);
  if (look.matched)
    name += QStringLiteral(", пара найдена");
  return name;
}

BoardAccessibility::BoardAccessibility(Board& board, const FacePictures& faces,
                                       const BoardKeys& keys, QObject* parent)
    : QObject(parent), board_(board), faces_(faces), keys_(keys) {
  Registered().insert(&board_, this);
  board_.installEventFilter(this);
  for (int16_t cell = 1; cell <= kCells; ++cell) {
    Cover* cover = board_.cover(cell);
    cover->installEventFilter(this);
    board_.face(cell)->installEventFilter(this);
  }
  connect(&faces_, &FacePictures::FoundMarked, this, &BoardAccessibility::Recheck);
  connect(&keys_, &BoardKeys::CursorMoved, this, [this] { SendFocus(); });
  ForgetAccessible(&board_);
  for (Cover* cover : board_.covers())
    ForgetAccessible(cover);
}

BoardAccessibility::~BoardAccessibility() {
  Registered().remove(&board_);
}

BoardAccessibility* BoardAccessibility::Of(const QObject* boardOrCover) {
  const QObject* board =
      qobject_cast<const Board*>(boardOrCover) != nullptr ? boardOrCover : boardOrCover->parent();
  return Registered().value(board, nullptr);
}

CellLook BoardAccessibility::Look(int16_t cell) const {
  CellLook look;
  look.covered = !board_.cover(cell)->isHidden();
  look.open = !look.covered && !board_.face(cell)->isHidden();
  if (look.open) {
    look.pair = faces_.shownPair(cell);
    look.matched = faces_.found(cell);
  }
  return look;
}

bool BoardAccessibility::Focused(int16_t cell) const {
  return board_.hasFocus() && keys_.cursor() == cell;
}

void BoardAccessibility::Press(int16_t cell) const {
  PressCellAsMouse(board_, cell);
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
  if (!QAccessible::isActive()) {
    last.clear();
    return;
  }
  const QString name = Name(cell);
  if (name == last)
    return;
  last = name;
  QAccessibleEvent changed(board_.cover(cell), QAccessible::NameChanged);
  QAccessible::updateAccessibility(&changed);
}

void BoardAccessibility::SendFocus() {
  if (!board_.hasFocus())
    return;
  QAccessibleEvent focus(board_.cover(keys_.cursor()), QAccessible::Focus);
  QAccessible::updateAccessibility(&focus);
}

BoardAccessible::BoardAccessible(Board* board) : QAccessibleWidget(board, QAccessible::Grouping) {}

const Board& BoardAccessible::board() const {
  return *static_cast<const Board*>(widget());
}

QString BoardAccessible::text(QAccessible::Text t) const {
  if (t == QAccessible::Name)
    return QStringLiteral("Игровое поле");
  return {};
}

int BoardAccessible::childCount() const {
  return kCells;
}

QAccessibleInterface* BoardAccessible::child(int index) const {
  if (index < 0 || index >= kCells)
    return nullptr;
  return QAccessible::queryAccessibleInterface(board().cover(static_cast<int16_t>(index + 1)));
}

int BoardAccessible::indexOfChild(const QAccessibleInterface* child) const {
  if (child == nullptr)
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
  for (int16_t cell = 1; cell <= kCells; ++cell) {
    if (access->Focused(cell))
      return child(cell - 1);
  }
  return nullptr;
}

QStringList BoardAccessible::actionNames() const {
  return {};
}

CellAccessible::CellAccessible(Cover* cover) : QAccessibleWidget(cover, QAccessible::Button) {}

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

QRect CellAccessible::rect() const {
  const QWidget* board = widget()->parentWidget();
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

}  // namespace twinlark
