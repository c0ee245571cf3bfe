/*
 * Drives the window with random input and then checks what must still hold. Step rolls one number
 * and passes control to a single action, which draws its further choices from the same seeded
 * generator, records itself through Note and acts on the window or the game's timers. Because the
 * choices share one generator, adding, removing or moving a draw changes what a given seed plays.
 * BrokenInvariant reads the live window and game state after a step, BrokenStore reads the
 * settings file after a close, and both report the first failure found or an empty string.
 */
#include "tests/window/monkey.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QKeyEvent>
#include <QList>
#include <QMenuBar>
#include <QTest>
#include <QWheelEvent>
#include <QWindow>
#include <algorithm>
#include <optional>

#include "persistence/stored_number.h"
#include "window/board/cover.h"
#include "window/panels/panel.h"

namespace twinlark::testing {
namespace {

constexpr int kRecentActions = 24;

// Repeats act as weights for PickOf: three of the seven entries are the left button, so it comes
// up 3 times in 7 and each other button once in 7.
const Qt::MouseButton kButtons[] = {Qt::LeftButton,   Qt::LeftButton,   Qt::LeftButton,
                                    Qt::RightButton,  Qt::MiddleButton, Qt::BackButton,
                                    Qt::ForwardButton};
// Half the entries carry no modifier, and callers draw from here just part of the time. Key does
// so one time in three, so a key press has a modifier in 1/3 × 1/2 = 1/6 of cases.
const Qt::KeyboardModifiers kModifiers[] = {
    Qt::NoModifier,    Qt::NoModifier,
    Qt::NoModifier,    Qt::NoModifier,
    Qt::ShiftModifier, Qt::ControlModifier,
    Qt::AltModifier,   Qt::ControlModifier | Qt::ShiftModifier};
const Qt::Key kKeys[] = {
    Qt::Key_Tab,    Qt::Key_Backtab, Qt::Key_Return, Qt::Key_Enter,    Qt::Key_Escape,
    Qt::Key_Left,   Qt::Key_Right,   Qt::Key_Up,     Qt::Key_Down,     Qt::Key_Space,
    Qt::Key_Home,   Qt::Key_End,     Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Backspace,
    Qt::Key_Delete, Qt::Key_Insert,  Qt::Key_F1,     Qt::Key_F4,       Qt::Key_F10,
    Qt::Key_Alt,    Qt::Key_Menu,    Qt::Key_0,      Qt::Key_5,        Qt::Key_9,
    Qt::Key_A,      Qt::Key_C,       Qt::Key_N,      Qt::Key_O,        Qt::Key_Q,
    Qt::Key_V,      Qt::Key_X,       Qt::Key_Z};
// Besides plain names and digits, some texts hold characters that mean something in a key=value
// file: an equals sign, brackets, a hash, and a backslash followed by the letter n, which is two
// characters and no line break.
const char* const kTexts[] = {"0",    "1",   "3",           "7",      "9",  "42",
                              "Anna", "a b", "Петя Иванов", "Ёж",     "Я",  "Тим Верес",
                              "x=y",  "\\n", "  ",          "Müller", "#1", "[a]"};

// The equals sign ends the name, so a search for "Time" does not also count a longer key that
// merely begins that way.
QString ValueLine(const QString& name) {
  return name + u'=';
}

}  // namespace

Monkey::Monkey(WindowTest& test, uint32_t seed) : test_(test), random_(seed) {}

// Returns 0 to count - 1, both ends included, so count must be at least 1. The standard leaves the
// distribution's algorithm to the library, so a seed repeats its numbers only with the same
// standard library.
int Monkey::Pick(int count) {
  return std::uniform_int_distribution<int>(0, count - 1)(random_);
}

void Monkey::Note(const QString& action) {
  recent_.append(action);
  // One removal is enough, since each call adds just one entry.
  if (recent_.size() > kRecentActions)
    recent_.removeFirst();
}

// Any widget of the window that is on the screen now, or the window itself.
QWidget* Monkey::AnyShownWidget() {
  // The window goes in first, so the list is never empty and Pick gets a count of at least 1.
  QList<QWidget*> shown{&test_.window()};
  for (QWidget* widget : test_.window().findChildren<QWidget*>()) {
    // A child widget can be a window of its own, such as a popped-up menu. Its points would not
    // lie in this window, so it is left out.
    if (widget->isVisible() && widget->window() == &test_.window())
      shown.append(widget);
  }
  return shown[Pick(static_cast<int>(shown.size()))];
}

// The last valid pixel is width - 1: in a window 400 wide, x = 401 becomes 399. The window must be
// at least 1 by 1, as std::clamp needs its low bound not above its high one.
QPoint Monkey::Inside(QPoint point) const {
  return {std::clamp(point.x(), 0, test_.window().width() - 1),
          std::clamp(point.y(), 0, test_.window().height() - 1)};
}

// A press, a release, a click or a double click at a random point of a shown widget, given to
// the window as the system gives it: the widget under the point takes it.
void Monkey::Mouse() {
  QWidget* target = AnyShownWidget();
  // Reaches two pixels past each edge: for a width of 10, Pick(14) - 2 gives -2 to 11, while the
  // widget's own pixels are 0 to 9. Inside then pulls back what falls outside the window.
  const QPoint inside(Pick(target->width() + 4) - 2, Pick(target->height() + 4) - 2);
  const QPoint point = Inside(target->mapTo(&test_.window(), inside));
  const Qt::MouseButton button = PickOf(kButtons);
  const Qt::KeyboardModifiers modifiers = Pick(6) == 0 ? PickOf(kModifiers) : Qt::NoModifier;
  QWindow* window = test_.window().windowHandle();
  const QString where = QStringLiteral("%1 at %2,%3 (%4)")
                            .arg(button)
                            .arg(point.x())
                            .arg(point.y())
                            .arg(target->objectName());
  // Rolls 3 and 4 both reach the default, so a full click is twice as likely as any other case.
  // Press and release are separate cases, so a button may stay down over several steps or be
  // released without a press.
  switch (Pick(6)) {
    case 5: {
      Note(QStringLiteral("wheel ") + where);
      // sendEvent delivers straight to the object it is given, so the widget under the point is
      // looked up here. childAt gives null over the bare window, which then takes the event
      // itself.
      QWidget* under = test_.window().childAt(point);
      QWidget* receiver = under != nullptr ? under : &test_.window();
      // The position must be in the receiver's own coordinates, hence mapFrom. The angle is in
      // eighths of a degree, so 120 is a turn of 15 degrees, up or down with equal chance.
      QWheelEvent wheel(receiver->mapFrom(&test_.window(), QPointF(point)),
                        test_.window().mapToGlobal(QPointF(point)), {},
                        {0, Pick(2) == 0 ? 120 : -120}, {}, modifiers, Qt::NoScrollPhase, false);
      QApplication::sendEvent(receiver, &wheel);
      break;
    }
    case 0:
      Note(QStringLiteral("press ") + where);
      QTest::mousePress(window, button, modifiers, point);
      break;
    case 1:
      Note(QStringLiteral("release ") + where);
      QTest::mouseRelease(window, button, modifiers, point);
      break;
    case 2:
      Note(QStringLiteral("double click ") + where);
      QTest::mouseDClick(window, button, modifiers, point);
      break;
    default:
      Note(QStringLiteral("click ") + where);
      QTest::mouseClick(window, button, modifiers, point);
  }
}

void Monkey::Move() {
  QWidget* target = AnyShownWidget();
  // Pick(width + 1) can return the width itself, one pixel past the right edge, and the same holds
  // for the height.
  const QPoint point = Inside(target->mapTo(
      &test_.window(), QPoint(Pick(target->width() + 1), Pick(target->height() + 1))));
  Note(QStringLiteral("move to %1,%2").arg(point.x()).arg(point.y()));
  QTest::mouseMove(test_.window().windowHandle(), point);
}

// Keys go where the system sends them: to the widget with the focus, else the window.
void Monkey::Key() {
  // No widget has the focus when the application is not active or nothing has taken it, so null is
  // an ordinary case here.
  QWidget* focus = QApplication::focusWidget();
  QWidget* target = focus != nullptr ? focus : &test_.window();
  const Qt::Key key = PickOf(kKeys);
  const Qt::KeyboardModifiers modifiers = Pick(3) == 0 ? PickOf(kModifiers) : Qt::NoModifier;
  Note(QStringLiteral("key %1 modifiers %2 to %3")
           .arg(key, 0, 16)
           .arg(modifiers.toInt(), 0, 16)
           .arg(target->objectName()));
  QTest::keyClick(target, key, modifiers);
}

// Typed text, Cyrillic included, as a keyboard layout delivers it: one key event per character.
void Monkey::Type() {
  QWidget* focus = QApplication::focusWidget();
  QWidget* target = focus != nullptr ? focus : &test_.window();
  const QString text = QString::fromUtf8(PickOf(kTexts));
  Note(QStringLiteral("type \"%1\" to %2").arg(text, target->objectName()));
  for (const QChar c : text) {
    // The key code is the upper-case character while the event's text keeps the typed case: "a" is
    // sent as 0x41, which is Qt::Key_A, with the text "a". Shift is not reported even for
    // capitals.
    const int key = c.toUpper().unicode();
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(c));
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(c));
    QApplication::sendEvent(target, &release);
  }
}

void Monkey::Paste() {
  // Covers overlong text, line breaks, a sign, and an empty clipboard. The fourth text is 130 high
  // surrogates and one low one: 131 code units, of which just the last two form a character,
  // U+1F426.
  const QString texts[] = {QStringLiteral("5"),
                           QStringLiteral("12345"),
                           QString(300, u'ж'),
                           QString(130, QChar(0xD83D)) + QString(1, QChar(0xDC26)),
                           QStringLiteral("\U0001F426\U0001F426"),
                           QStringLiteral("a\nb\rc\td"),
                           QStringLiteral("-1"),
                           QString()};
  const QString& text = PickOf(texts);
  QGuiApplication::clipboard()->setText(text);
  QWidget* focus = QApplication::focusWidget();
  QWidget* target = focus != nullptr ? focus : &test_.window();
  // size() counts UTF-16 units, so the text of two birds is noted as 4 characters.
  Note(QStringLiteral("paste %1 characters to %2").arg(text.size()).arg(target->objectName()));
  // Key and modifier are drawn apart, so Ctrl+V comes 9 times in 16 and Shift+Insert once in 16;
  // the rest are Shift+V and Ctrl+Insert.
  QTest::keyClick(target, Pick(4) == 0 ? Qt::Key_Insert : Qt::Key_V,
                  Pick(4) == 0 ? Qt::ShiftModifier : Qt::ControlModifier);
}

// The game's timers tick when their time has come; the buttons' own watch timers are real and
// get a moment now and then.
void Monkey::Tick() {
  const char* const timers[] = {"timer", "timer", "wait", "starting", "finishing", "blinking"};
  const char* name = PickOf(timers);
  // One time in three the timer ticks in a burst of 1 to 60, which lets the game's time pass much
  // faster than single ticks would.
  const int times = Pick(3) == 0 ? 1 + Pick(60) : 1;
  Note(QStringLiteral("tick %1 × %2").arg(QString::fromUtf8(name)).arg(times));
  test_.Tick(name, times);
  // qWait runs the event loop for up to 24 ms, so real timers can fire.
  if (Pick(8) == 0)
    QTest::qWait(Pick(25));
}

// Presses the partner of a lone open cell, or both cells of a pair not found yet, so that
// games are won now and then.
void Monkey::PlayAPair() {
  const GameState& state = test_.game().state();
  if (!test_.game().gameRunning())
    return;
  QList<int16_t> cells;
  // With just one cell open, its pair is looked up from the board and the other cell is taken: if
  // the pair lies on 5 and 11 and 11 is open, the click goes to 5.
  if (state.firstOpen != NO_CELL && state.secondOpen == NO_CELL) {
    const auto [a, b] = test_.CellsOf(state.board[state.firstOpen]);
    cells = {a == state.firstOpen ? b : a};
  } else {
    QList<int16_t> unmatched;
    // Whether a pair is found is read from its first cell alone.
    for (int16_t pair = 1; pair <= kPairs; ++pair) {
      if (!state.ii[test_.CellsOf(pair).first])
        unmatched.append(pair);
    }
    if (unmatched.isEmpty())
      return;
    const auto [a, b] = test_.CellsOf(unmatched[Pick(static_cast<int>(unmatched.size()))]);
    cells = {a, b};
  }
  Note(QStringLiteral("play cells %1")
           .arg(cells.size() == 1 ? QString::number(cells[0])
                                  : QStringLiteral("%1 and %2").arg(cells[0]).arg(cells[1])));
  // Each cover is looked at just before its own click, after the earlier click has had its effect.
  // A cell whose cover is not shown is already open and gets no click.
  for (const int16_t cell : cells) {
    const Cover& cover = test_.window().cover(cell);
    if (!cover.shown())
      continue;
    const QPoint point = cover.mapTo(&test_.window(), cover.rect().center());
    // The click goes to the window and not to the cover, so whatever lies on top at that point
    // receives it.
    QTest::mouseClick(test_.window().windowHandle(), Qt::LeftButton, {}, point);
  }
}

Monkey::Ending Monkey::Step() {
  // Any action may end the game, so the counter is compared before and after instead of asking
  // each action.
  const int exitsBefore = test_.processEnds_;
  // The bounds add up, so each share is the gap to the one before: out of 1000, Mouse gets 300,
  // Tick 860 - 630 = 230, PlayAPair 139 and the close box 1.
  const int roll = Pick(1000);
  if (roll < 300) {
    Mouse();
  } else if (roll < 400) {
    Move();
  } else if (roll < 520) {
    Key();
  } else if (roll < 600) {
    Type();
  } else if (roll < 630) {
    Paste();
  } else if (roll < 860) {
    Tick();
  } else if (roll < 999) {
    PlayAPair();
  } else {
    Note(QStringLiteral("close box"));
    test_.window().close();
    // Returns before the counter is compared, so a close by the box is reported as closeBox even
    // if it raises the counter too.
    return Ending::closeBox;
  }
  return test_.processEnds_ != exitsBefore ? Ending::exit : Ending::none;
}

QString BrokenInvariant(const WindowTest& test) {
  const MainWindow& window = test.window();
  const GameState& state = test.game().state();
  const bool running = test.game().gameRunning();
  QString panels;
  for (int16_t k = 0; k < 4; ++k) {
    // isHidden tells a panel's own state and does not depend on its parents being on the screen.
    // Each name is added with a space before it, which is why the message below has none before
    // its placeholder.
    if (!window.panel(k).isHidden())
      panels += u' ' + window.panel(k).objectName();
  }
  const bool panelShown = !panels.isEmpty();
  // During either sweep the checks on open cells and on menus without a panel are lifted.
  const bool sweeping = test.Timer("starting").Enabled() || test.Timer("finishing").Enabled();

  std::array<int, kPairs + 1> faces{};
  for (int16_t cell = 1; cell <= kCells; ++cell) {
    const int16_t pair = state.board[cell];
    // Must come before the count, as the pair is used as an index into faces. Zero is allowed and
    // is tallied in faces[0], which is not checked further.
    if (pair < 0 || pair > kPairs)
      return QStringLiteral("cell %1 holds pair %2").arg(cell).arg(pair);
    ++faces[pair];
  }
  for (int16_t pair = 1; pair <= kPairs; ++pair) {
    // A running game needs exactly two cells for each pair. With no game the board may be empty or
    // partly filled, but still no pair may lie on three.
    if (running ? faces[pair] != 2 : faces[pair] > 2)
      return QStringLiteral("pair %1 lies on %2 cells").arg(pair).arg(faces[pair]);
  }

  if (running && !sweeping) {
    int open = 0;
    for (int16_t cell = 1; cell <= kCells; ++cell) {
      if (window.cover(cell).shown() || state.ii[cell])
        continue;
      ++open;
      if (cell != state.firstOpen && cell != state.secondOpen)
        return QStringLiteral("cell %1 is open but not selected").arg(cell);
    }
    if (open > 2)
      return QStringLiteral("%1 open unmatched cells").arg(open);
  }

  const std::array<bool, 3> menus = test.MenusEnabled();
  if (menus[0] != menus[1] || menus[1] != menus[2])
    return QStringLiteral("the three menus disagree");
  // The menus have just been found equal, so the first one stands for all three.
  if (panelShown && menus[0])
    return QStringLiteral("menus enabled behind%1").arg(panels);
  if (!panelShown && !sweeping && !menus[0])
    return QStringLiteral("menus disabled with no panel and no sweep");
  if (!test.MenuEnabled(QStringLiteral("ExitGame")))
    return QStringLiteral("\"Выход\" disabled");

  if (test.Timer("timer").Enabled() && (!running || panelShown))
    return QStringLiteral("the clock runs with %1")
        .arg(running ? panels : QStringLiteral("no game"));
  return {};
}

QString BrokenStore() {
  QFile file(QFile::decodeName(qgetenv("XDG_CONFIG_HOME")) +
             QStringLiteral("/Kestavon/Twinlark.conf"));
  if (!file.open(QIODevice::ReadOnly))
    return QStringLiteral("no store file");
  const QString text = QString::fromUtf8(file.readAll());
  const auto lines = text.split(u'\n');
  // Duplicates show only in the raw text, since a lookup by name gives back a single value.
  const auto count = [&](const QString& name) {
    return std::count_if(lines.begin(), lines.end(),
                         [&](const QString& line) { return line.startsWith(ValueLine(name)); });
  };
  const auto value = [](const QString& name) {
    return GetRegString(HKEY_CURRENT_USER, kKeyPath, name);
  };
  if (count(QStringLiteral("Time")) > 1 || count(QStringLiteral("CellShell")) > 1)
    return QStringLiteral("a setting stored twice");
  // Any limit the minutes box's rule takes can be stored: a pasted "-1" or "15" or "1.5" gives
  // -60, 900 or 90 seconds, not only a typed digit's whole minutes.
  if (const QString time = value(QStringLiteral("Time")); !time.isEmpty()) {
    if (!ParseStoredInt16(time))
      return QStringLiteral("Time=%1").arg(time);
  }
  // Like Time, this setting may be absent or empty; if present, it must be a number from 0 to 2.
  if (const QString shell = value(QStringLiteral("CellShell")); !shell.isEmpty()) {
    const std::optional<int16_t> style = ParseStoredInt16(shell);
    if (!style || *style < 0 || *style > 2)
      return QStringLiteral("CellShell=%1").arg(shell);
  }
  // The lowest possible value lets the first row pass. Later rows may be equal but not fall: 30,
  // 45, 45 passes, while 30, 45, 40 fails at row 2.
  int64_t previous = INT64_MIN;
  for (int r = 0; r < 10; ++r) {
    const QString name = QStringLiteral("SName%1").arg(r);
    const QString score = QStringLiteral("SScore%1").arg(r);
    // Unlike the two settings, all ten rows must be present, each name and score exactly once.
    if (count(name) != 1 || count(score) != 1)
      return QStringLiteral("row %1 is not stored once").arg(r);
    const std::optional<int64_t> seconds = ParseStoredNumber(value(score));
    if (!seconds || *seconds < previous)
      return QStringLiteral("%1=%2 out of order").arg(score, value(score));
    previous = *seconds;
  }
  return {};
}

}  // namespace twinlark::testing
