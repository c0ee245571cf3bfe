/*
 * Plays the game's window by keyboard: the board cursor and its ring, the focus chains of the
 * panels, Escape, the menu shortcuts and a whole game. KeysTest sends key events to the widget
 * that has the focus, and the other suites are aliases of it or derive from it. A test first calls
 * OpenActive, since focus needs an active window, and then usually DealByKeys, which presses the
 * about panel's button and runs the opening sweep, after which the board has the focus. Results
 * are read from the game's state, the focus and what is shown.
 */
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QUrl>
#include <algorithm>
#include <vector>

#include "tests/support/window_fixture.h"
#include "window/board/board.h"
#include "window/board/cover.h"
#include "window/keyboard/board_keys.h"
#include "window/widgets/focus_frame.h"

namespace twinlark::testing {
namespace {

// A window that has the keyboard, driven by keys sent where Qt would send them.
class KeysTest : public WindowTest {
 protected:
  // Focus and shortcuts depend on the active window, so tests here start with this and not with
  // Open alone.
  MainWindow& OpenActive() {
    MainWindow& w = Open();
    QApplication::setActiveWindow(&w);
    return w;
  }
  // The focus is looked up again at every call because a key may move it; with no focus widget the
  // key goes to the window itself.
  QWidget* Focused() const {
    QWidget* focused = QApplication::focusWidget();
    return focused != nullptr ? focused : &window();
  }
  void Key(int key, Qt::KeyboardModifiers mods = Qt::NoModifier) const {
    QTest::keyClick(Focused(), static_cast<Qt::Key>(key), mods);
  }
  // Characters as a keyboard layout types them, Cyrillic ones too.
  void Type(const QString& text) const {
    // The key code comes from the upper-case letter and the text keeps the typed case: "ж" is sent
    // as code U+0416 with text "ж". Press and release look up the focus separately.
    for (const QChar c : text) {
      QKeyEvent press(QEvent::KeyPress, c.toUpper().unicode(), Qt::NoModifier, QString(c));
      QApplication::sendEvent(Focused(), &press);
      QKeyEvent release(QEvent::KeyRelease, c.toUpper().unicode(), Qt::NoModifier, QString(c));
      QApplication::sendEvent(Focused(), &release);
    }
  }
  // A held key: its press comes again, marked as a repeat.
  void Repeat(int key) const {
    // The last argument marks the press as auto-repeat. No release follows, as the key is still
    // held down.
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(), true);
    QApplication::sendEvent(Focused(), &press);
  }
  BoardKeys& Cursor() const { return window().boardKeys(); }
  bool FocusOn(const char* name) const { return Find(QString::fromUtf8(name)).hasFocus(); }
  // A cell counts as open only when its cover is hidden and its face is shown; one without the
  // other fails. This overload hides the fixture's Open(), which is why that one is declared again
  // below.
  bool Open(int16_t cell) const {
    return !Shown(QStringLiteral("img_cc_%1").arg(cell)) &&
           Shown(QStringLiteral("img_co_%1").arg(cell));
  }
  // Moves the cursor to cell with the arrows, Home and End.
  void Walk(int16_t cell) const {
    // Cell 20 gives row 2, column 3. Home and End serve the two edge columns at once, and the
    // loops then correct the row before the column. The loops end only if each arrow really moves
    // the cursor, so the board must have the focus before this is called.
    const int row = (cell - 1) / 8;
    const int column = (cell - 1) % 8;
    if (column == 0)
      Key(Qt::Key_Home);
    if (column == 7)
      Key(Qt::Key_End);
    while ((Cursor().cursor() - 1) / 8 < row)
      Key(Qt::Key_Down);
    while ((Cursor().cursor() - 1) / 8 > row)
      Key(Qt::Key_Up);
    while ((Cursor().cursor() - 1) % 8 < column)
      Key(Qt::Key_Right);
    while ((Cursor().cursor() - 1) % 8 > column)
      Key(Qt::Key_Left);
    // ASSERT needs a function returning void, and a failure leaves only this helper, not the test
    // that called it.
    ASSERT_EQ(Cursor().cursor(), cell);
  }
  // "Играть >" by Enter, then the opening sweep.
  void DealByKeys() const {
    // The about panel's button must have the focus at start, or Return would go to some other
    // element and no deal would begin.
    ASSERT_TRUE(FocusOn("btn_cls_0"));
    Key(Qt::Key_Return);
    RunSweep("starting");
  }
  MainWindow& Open() { return WindowTest::Open(); }
};

struct MoveCase {
  // From and to are cell numbers counted from 1; they are equal where the key must leave the
  // cursor in place.
  int16_t from;
  int key;
  int16_t to;
};

class CursorMoveTest : public KeysTest, public ::testing::WithParamInterface<MoveCase> {};

// The cursor stops at the edges: a key that would leave the board leaves it where it is.
TEST_P(CursorMoveTest, KeysMoveTheCursorWithinTheBoard) {
  OpenActive();
  DealByKeys();
  ASSERT_TRUE(FocusOn("board")) << "the board takes the focus at the deal";
  // MoveTo puts the cursor at the start cell directly, so the single key after it is the one move
  // judged.
  Cursor().MoveTo(GetParam().from);
  Key(GetParam().key);
  EXPECT_EQ(Cursor().cursor(), GetParam().to);
  EXPECT_TRUE(Cursor().ringShown());
  EXPECT_EQ(game().state().firstOpen, NO_CELL) << "moving opens nothing";
}

// Up and Down change the number by 8, as 10 to 2 or 18. Left from 9 and Right from 16 stay, which
// shows that the cursor does not run on into the neighbouring row. Home and End stay in the row
// too: 42 lies in the row 41 to 48.
INSTANTIATE_TEST_SUITE_P(
    Moves, CursorMoveTest,
    ::testing::Values(MoveCase{10, Qt::Key_Left, 9}, MoveCase{10, Qt::Key_Right, 11},
                      MoveCase{10, Qt::Key_Up, 2}, MoveCase{10, Qt::Key_Down, 18},
                      MoveCase{9, Qt::Key_Left, 9}, MoveCase{16, Qt::Key_Right, 16},
                      MoveCase{3, Qt::Key_Up, 3}, MoveCase{53, Qt::Key_Down, 53},
                      MoveCase{1, Qt::Key_Left, 1}, MoveCase{56, Qt::Key_Right, 56},
                      MoveCase{13, Qt::Key_Home, 9}, MoveCase{13, Qt::Key_End, 16},
                      MoveCase{49, Qt::Key_Home, 49}, MoveCase{56, Qt::Key_End, 56},
                      MoveCase{42, Qt::Key_Home, 41}, MoveCase{42, Qt::Key_End, 48}));

using BoardKeysTest = KeysTest;

// Space and Enter reach the game only as the cover's own MouseDown, and only where a mouse
// press would: on a shown cover with nothing over it.
TEST_F(BoardKeysTest, SpaceAndEnterPressTheCoverAsTheMouseDoes) {
  OpenActive();
  DealByKeys();
  std::vector<int16_t> downs;
  for (int16_t cell = 1; cell <= kCells; ++cell) {
    // Every cover is listened to, so a press that reached the wrong cell would show in the list as
    // well.
    QObject::connect(&window().cover(cell), &Cover::MouseDown,
                     [&downs](int16_t pressed) { downs.push_back(pressed); });
  }
  const auto [a, b] = CellsOf(1);
  const int16_t other = CellsOf(2).first;
  struct Step {
    int16_t cell;
    int key;
    bool repeat;
    // The list grows over the whole run: a step that must do nothing repeats the list of the step
    // before it.
    std::vector<int16_t> downs;  // after the step
    int16_t firstOpen;
    bool open;
  };
  const Step steps[] = {
      {a, Qt::Key_Space, false, {a}, a, true},           // covered: opens
      {a, Qt::Key_Return, false, {a}, a, true},          // open: nothing
      {b, Qt::Key_Enter, true, {a}, a, false},           // a repeat: nothing
      {b, Qt::Key_Enter, false, {a, b}, NO_CELL, true},  // the pair is found
      {b, Qt::Key_Space, false, {a, b}, NO_CELL, true},  // matched: nothing
      {other, Qt::Key_Space, false, {a, b, other}, other, true},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.cell);
    // The steps share one game, so their order matters: b completes the pair only because a was
    // opened first and is still waiting.
    Cursor().MoveTo(step.cell);
    if (step.repeat)
      Repeat(step.key);
    else
      Key(step.key);
    EXPECT_EQ(downs, step.downs);
    EXPECT_EQ(game().state().firstOpen, step.firstOpen);
    EXPECT_EQ(Open(step.cell), step.open);
  }
  EXPECT_TRUE(game().state().ii[a] && game().state().ii[b]);
}

TEST_F(BoardKeysTest, HeldSpaceOpensOneCell) {
  OpenActive();
  DealByKeys();
  Cursor().MoveTo(5);
  Key(Qt::Key_Space);
  for (int i = 0; i < 10; ++i) {
    // The cursor moves right between repeats, through 6 and 7 to 8, where it stops at the edge.
    // Each repeat from the second on thus falls on a covered cell, and opening one would set
    // secondOpen.
    Repeat(Qt::Key_Space);
    Key(Qt::Key_Right);
  }
  EXPECT_EQ(game().state().firstOpen, 5);
  EXPECT_EQ(game().state().secondOpen, NO_CELL);
}

// The ring shows once a key is used on the board, goes with a mouse press there, and comes back
// at the next key; the press brings the cursor to the pressed cell.
TEST_F(BoardKeysTest, RingFollowsTheKeysAndGoesWithTheMouse) {
  OpenActive();
  DealByKeys();
  EXPECT_FALSE(Cursor().ringShown()) << "no key on the board yet";
  Key(Qt::Key_Right);
  EXPECT_TRUE(Cursor().ringShown());
  // The mouse press moves the cursor to 20, so the next Down must lead to 28, one row below the
  // pressed cell and not below the old one.
  PressCell(20);
  EXPECT_FALSE(Cursor().ringShown());
  EXPECT_EQ(Cursor().cursor(), 20);
  EXPECT_TRUE(FocusOn("board"));
  Key(Qt::Key_Down);
  EXPECT_TRUE(Cursor().ringShown());
  EXPECT_EQ(Cursor().cursor(), 28);
  window().OptionsClick();
  EXPECT_FALSE(Cursor().ringShown()) << "the board lost the focus to the panel";
}

// Two lines of two tones each around the cursor's cell, at least two device pixels each.
TEST_F(BoardKeysTest, RingIsTwoTonesAroundTheCell) {
  OpenActive();
  DealByKeys();
  Cursor().MoveTo(10);
  // Left and Right bring the cursor back to 10; the keys are there because MoveTo alone is not a
  // key used on the board.
  Key(Qt::Key_Left);
  Key(Qt::Key_Right);
  auto& ring = Find<FocusFrame>("board_focus");
  const qreal ratio = ring.devicePixelRatioF();
  EXPECT_GE(FocusFrame::kLineWidth * ratio, 2.0);
  // Cell 10 covers 32 to 63 in both directions. The dark line lies outside it at 30 and 31, the
  // light one inside at 32 and 33, and likewise 62, 63 and 64, 65 at the far side, hence a square
  // of 36 from 30.
  EXPECT_TRUE(ring.geometry().contains(QRect(32 - 2, 32 - 2, 36, 36)));
  const QImage board = Find("board").grab().toImage();
  // The grabbed image is in device pixels, so board coordinates are multiplied by the ratio before
  // reading a colour.
  const auto at = [&](int x, int y) { return board.pixelColor(QPoint(x, y) * ratio); };
  const FocusTones tones = FocusTonesOf(game().cellShell());
  for (const QPoint& p : {QPoint(30, 40), QPoint(31, 50), QPoint(40, 30), QPoint(65, 40)})
    EXPECT_EQ(at(p.x(), p.y()), tones.dark) << p.x() << "," << p.y();
  for (const QPoint& p : {QPoint(32, 40), QPoint(33, 50), QPoint(40, 33), QPoint(62, 40)})
    EXPECT_EQ(at(p.x(), p.y()), tones.light) << p.x() << "," << p.y();
  EXPECT_NE(at(48, 48), tones.dark) << "the cover's middle stays as drawn";
  EXPECT_NE(at(66, 40), tones.dark) << "nothing beyond the ring";
}

using PanelKeysTest = KeysTest;

// The previews are one radio group: the arrows go round it in reading order and choose.
TEST_F(PanelKeysTest, ArrowsGoRoundTheStylesChoosingEach) {
  OpenActive();
  DealByKeys();
  window().OptionsClick();
  Key(Qt::Key_Tab);
  ASSERT_TRUE(FocusOn("cell_0"));
  // Reading order is cell_0, cell_2, cell_1, which is not the order of the style numbers. The
  // second Right goes round from the last to the first, and Left goes back the same way.
  const std::vector<std::pair<Qt::Key, const char*>> steps{{Qt::Key_Right, "cell_2"},
                                                           {Qt::Key_Down, "cell_1"},
                                                           {Qt::Key_Right, "cell_0"},
                                                           {Qt::Key_Left, "cell_1"},
                                                           {Qt::Key_Up, "cell_2"}};
  for (const auto& [key, preview] : steps) {
    Key(key);
    EXPECT_TRUE(FocusOn(preview)) << preview;
    // The style number is the last digit of the preview's name: "cell_2" must choose 2.
    EXPECT_EQ(game().cellShell(), QString::fromUtf8(preview).back().digitValue()) << preview;
  }
  Key(Qt::Key_Tab);
  Key(Qt::Key_Tab);
  ASSERT_TRUE(FocusOn("op_ttime"));
  Key(Qt::Key_Right);
  EXPECT_TRUE(FocusOn("op_ttime")) << "the minutes box keeps its arrows";
  EXPECT_EQ(game().cellShell(), 2);
}

// The maker's link is in the about panel's chain: Tab reaches it, framed, and Enter or Space
// opens it once, as a click does, without dealing.
TEST_F(PanelKeysTest, AboutPanelTabsToTheLinkAndEnterOpensIt) {
  OpenActive();
  ASSERT_TRUE(FocusOn("btn_cls_0"));
  QTest::mouseClick(&Find("lbl_3"), Qt::LeftButton);
  EXPECT_TRUE(FocusOn("btn_cls_0")) << "a click opens the link and leaves Space to play";
  Key(Qt::Key_Tab);
  ASSERT_TRUE(FocusOn("lbl_3"));
  const QWidget& link = Find("lbl_3");
  const QList<FocusFrame*> frames = window().findChildren<FocusFrame*>();
  // The window holds several candidates for the ring, so the visible one is taken; its rectangle
  // and the text's are then mapped to the window to be comparable.
  const auto ring = std::find_if(frames.begin(), frames.end(),
                                 [](const FocusFrame* frame) { return frame->isVisible(); });
  ASSERT_NE(ring, frames.end()) << "a ring shows the focus";
  const QRect framed((*ring)->mapTo(&window(), QPoint(0, 0)), (*ring)->size());
  const QRect text(
      link.mapTo(&window(), QPoint(0, 0)),
      QSize(link.fontMetrics().horizontalAdvance(QStringLiteral("www.example.org/twinlark")),
            link.height()));
  EXPECT_TRUE(framed.contains(text.adjusted(0, 0, -1, -1))) << "around the address";
  EXPECT_LT(framed.width(), link.width() + 8) << "not the whole label's width beyond it";

  // Return and Space each open the page and the repeat between them does not; with the earlier
  // click that makes three entries.
  Key(Qt::Key_Return);
  Repeat(Qt::Key_Return);
  Key(Qt::Key_Space);
  const QUrl page(QStringLiteral("https://www.example.org/twinlark"));
  EXPECT_EQ(opened_, (std::vector<QUrl>{page, page, page})) << "the click, Enter and Space";
  EXPECT_TRUE(Shown("about_box")) << "the link deals no game";
  Key(Qt::Key_Tab);
  EXPECT_TRUE(FocusOn("btn_cls_0"));
  Key(Qt::Key_Backtab);
  EXPECT_TRUE(FocusOn("lbl_3")) << "Backtab goes round too";
}

TEST_F(PanelKeysTest, OptionsPanelTabsInReadingOrderAndKeysChooseAndClose) {
  OpenActive();
  DealByKeys();
  Key(Qt::Key_Right);
  window().OptionsClick();
  EXPECT_TRUE(FocusOn("btn_cls_2"));
  const std::vector<const char*> order{"cell_0",   "cell_2",    "cell_1",
                                       "op_ttime", "btn_cls_2", "cell_0"};
  // The list names cell_0 twice, so the last Tab proves that the chain closes after btn_cls_2.
  for (const char* name : order) {
    Key(Qt::Key_Tab);
    EXPECT_TRUE(FocusOn(name)) << name;
  }
  // Focus is already on the last entry, so the way back starts one before it and ends on the first
  // cell_0.
  for (auto it = order.rbegin() + 1; it != order.rend(); ++it) {
    Key(Qt::Key_Backtab);
    EXPECT_TRUE(FocusOn(*it)) << *it;
  }
  Key(Qt::Key_Backtab);
  EXPECT_TRUE(FocusOn("btn_cls_2")) << "Backtab goes round too";

  Key(Qt::Key_Tab);
  Key(Qt::Key_Tab);
  ASSERT_TRUE(FocusOn("cell_2"));
  Key(Qt::Key_Space);
  EXPECT_EQ(game().cellShell(), 2);
  Key(Qt::Key_Tab);
  Key(Qt::Key_Return);
  EXPECT_EQ(game().cellShell(), 1);
  Key(Qt::Key_Tab);
  ASSERT_TRUE(FocusOn("op_ttime"));
  Type(QStringLiteral("73"));
  EXPECT_EQ(Find<QLineEdit>("op_ttime").text(), "3") << "the digit rule as ever";
  // The single digit left in the box is minutes, the limit is seconds: 3 gives 180.
  EXPECT_EQ(game().timeLimit(), 180);
  Key(Qt::Key_Space);
  Key(Qt::Key_Return);
  EXPECT_EQ(Find<QLineEdit>("op_ttime").text(), "3");
  EXPECT_TRUE(Shown("param_box")) << "Enter in the box is typed, not pressed";

  Key(Qt::Key_Escape);
  EXPECT_FALSE(Shown("param_box"));
  EXPECT_TRUE(FocusOn("board"));
  EXPECT_EQ(MenusEnabled(), (std::array{true, true, true}));
  EXPECT_TRUE(Timer("timer").Enabled());
}

// One panel, the button that must have the focus when it opens, and whether Escape closes it.
struct EscapeCase {
  const char* panel;
  const char* button;
  bool closes;
};

class EscapeTest : public KeysTest, public ::testing::WithParamInterface<EscapeCase> {};

TEST_P(EscapeTest, EscapeClosesOnlyOptionsAndRecords) {
  MainWindow& w = OpenActive();
  const EscapeCase& c = GetParam();
  // The about panel is open from the start, so its case needs no deal. The names are compared as
  // std::string because comparing the char pointers would compare addresses.
  if (std::string(c.panel) != "about_box") {
    DealByKeys();
    if (std::string(c.panel) == "records_box")
      w.RecordsClick();
    else if (std::string(c.panel) == "param_box")
      w.OptionsClick();
    else
      w.GameOver(0);
  }
  EXPECT_TRUE(FocusOn(c.button));
  Key(Qt::Key_Escape);
  EXPECT_EQ(Shown(c.panel), !c.closes);
  // A closed panel must hand the focus back to the board; one that stays must keep it from the
  // board.
  EXPECT_EQ(FocusOn("board"), c.closes);
}

INSTANTIATE_TEST_SUITE_P(Panels, EscapeTest,
                         ::testing::Values(EscapeCase{"about_box", "btn_cls_0", false},
                                           EscapeCase{"result_box", "btn_cls_1", false},
                                           EscapeCase{"param_box", "btn_cls_2", true},
                                           EscapeCase{"records_box", "btn_cls_3", true}),
                         [](const auto& info) { return std::string(info.param.panel); });

// Deal, every pair, the name and the records, and on to the next game: keys alone.
TEST_F(PanelKeysTest, WholeGameIsPlayedByKeys) {
  OpenActive();
  DealByKeys();
  // The clock is advanced before the first cell is opened and not again, so the record below must
  // read 42 seconds.
  Tick("timer", 42);
  for (int16_t pair = 1; pair <= kPairs; ++pair) {
    const auto [a, b] = CellsOf(pair);
    Walk(a);
    Key(Qt::Key_Space);
    Walk(b);
    Key(Qt::Key_Enter);
  }
  RunSweep("finishing");
  ASSERT_TRUE(Shown("result_box"));
  EXPECT_TRUE(FocusOn("btn_rec"));
  // The name box comes filled in and without the focus, so Tab must be pressed before typing.
  auto& name = Find<QLineEdit>("thename");
  EXPECT_EQ(name.text(), "Я");
  Key(Qt::Key_Tab);
  ASSERT_TRUE(FocusOn("thename"));
  Type(QStringLiteral("Ёжик"));
  EXPECT_EQ(name.text(), "Ёжик") << "Tab selects the name, typing replaces it";
  Key(Qt::Key_Tab);
  ASSERT_TRUE(FocusOn("btn_rec"));
  Key(Qt::Key_Return);
  ASSERT_TRUE(Shown("records_box"));
  EXPECT_TRUE(FocusOn("btn_cls_3"));
  EXPECT_EQ(Text("rec_n_0"), "Ёжик");
  EXPECT_EQ(Text("rec_s_0"), "42");
  Key(Qt::Key_Space);
  EXPECT_FALSE(Shown("records_box"));
  EXPECT_FALSE(Shown("result_box"));
  EXPECT_TRUE(FocusOn("board"));
  EXPECT_TRUE(Timer("starting").Enabled()) << "the next game is dealt";
}

using ShortcutTest = KeysTest;

TEST_F(ShortcutTest, NewGameKeyDealsOnlyWhileTheCommandIsEnabled) {
  MainWindow& w = OpenActive();
  EXPECT_EQ(Find<QAction>("NewG").shortcut(), QKeySequence(QKeySequence::New));
  const QKeySequence key(QKeySequence::New);
  // The focus is looked up at each press, since the tests below move it between the about panel,
  // the board and the options panel.
  const auto press = [&] { QTest::keySequence(Focused(), key); };
  press();
  EXPECT_TRUE(Shown("about_box")) << "disabled at start: nothing";
  EXPECT_FALSE(Timer("starting").Enabled());
  DealByKeys();
  // Time and an open cell are set up first, so that the zero and NO_CELL after the shortcut show
  // that the old game was dropped.
  Tick("timer", 5);
  PressCell(CellsOf(1).first);
  press();
  EXPECT_TRUE(Timer("starting").Enabled()) << "a new deal";
  EXPECT_EQ(game().state().elapsed, 0);
  EXPECT_EQ(game().state().firstOpen, NO_CELL);
  // The sweep is run to its end so that a running "starting" timer at the end could only come from
  // the last press.
  RunSweep("starting");
  w.OptionsClick();
  Tick("timer", 3);
  press();
  EXPECT_TRUE(Shown("param_box")) << "behind a panel the command is disabled";
  EXPECT_FALSE(Timer("starting").Enabled());
}

TEST_F(ShortcutTest, QuitKeyClosesTheWindowAndStoresTheSettings) {
  MainWindow& w = OpenActive();
  DealByKeys();
  w.OptionsClick();
  // Focus starts on the panel's button, so the first Tab reaches cell_0 and the second cell_2,
  // which Space chooses.
  Key(Qt::Key_Tab);
  Key(Qt::Key_Tab);
  Key(Qt::Key_Space);  // style 2
  ASSERT_EQ(game().cellShell(), 2);
  auto& closeWindow = Find<QAction>("CloseWindow");
  EXPECT_EQ(closeWindow.shortcuts(), QKeySequence::keyBindings(QKeySequence::Quit));
  // The offscreen platform follows the Windows key scheme, which has no Quit key; the AT-SPI
  // test presses the X11 one for real.
  if (QKeySequence(QKeySequence::Quit).isEmpty())
    closeWindow.trigger();
  else
    QTest::keySequence(Focused(), QKeySequence(QKeySequence::Quit));
  EXPECT_FALSE(w.isVisible());
  EXPECT_EQ(processEnds_, 0) << "not the way of \"Выход\"";
  // The style chosen above must have been written on closing, as text.
  EXPECT_EQ(Stored("CellShell"), "2");
}

// Alt alone puts the menu bar under the keys (Qt's own rule); Return runs the chosen command.
TEST_F(ShortcutTest, AltReachesTheMenuBar) {
  MainWindow& w = OpenActive();
  DealByKeys();
  // The second round shows that Escape leaves the window in a state from which Alt reaches the
  // menu again.
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    QTest::keyPress(Focused(), Qt::Key_Alt, Qt::AltModifier);
    QTest::keyRelease(Focused(), Qt::Key_Alt);
    ASSERT_NE(w.menuBar()->activeAction(), nullptr);
    EXPECT_EQ(w.menuBar()->activeAction()->objectName(), "NewG");
    Key(Qt::Key_Right);
    EXPECT_EQ(w.menuBar()->activeAction()->objectName(), "Options");
    Key(Qt::Key_Return);
    ASSERT_TRUE(Shown("param_box"));
    EXPECT_TRUE(FocusOn("btn_cls_2"));
    Key(Qt::Key_Escape);
    EXPECT_TRUE(FocusOn("board"));
  }
}

}  // namespace
}  // namespace twinlark::testing
