/*
 * Opens the game window, takes the QAccessible interfaces of its widgets and checks their roles,
 * names, states, values and press actions through a deal, play, a win and the panels. The
 * fixture's helpers find a widget by object name, and the game is driven either by an interface's
 * press action or by the fixture's clicks, key events and timer ticks. Game seconds come from
 * ticking the named timers by hand, and after a new deal the opening sweep is run out before the
 * test goes on. Two plain tests check the text functions alone, without a window.
 */
#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QStringList>
#include <tuple>
#include <vector>

#include "assets/face_names.h"
#include "tests/support/window_fixture.h"
#include "window/accessibility/board_accessible.h"
#include "window/accessibility/reader_text.h"
#include "window/keyboard/board_keys.h"
#include "xpcmdbutton/xpcmdbutton.h"

namespace twinlark::testing {
namespace {

// The window as a screen reader reads it through QAccessible. Qt delivers no accessibility
// event while no reader is there, as on the offscreen platform: the AT-SPI test hears them.
class AccessTest : public WindowTest {
 protected:
  // Qt gives keyboard focus to widgets of the active window, so the tests that check focus need
  // the window activated first.
  MainWindow& OpenActive() {
    MainWindow& w = Open();
    QApplication::setActiveWindow(&w);
    return w;
  }
  // Qt caches one interface per object and owns it. Callers therefore hold the raw pointer without
  // deleting it, may compare pointers for identity, and may use one only while its widget lives.
  QAccessibleInterface* Of(const QString& name) const {
    return QAccessible::queryAccessibleInterface(&Find(name));
  }
  QAccessibleInterface* Board() const { return Of(QStringLiteral("board")); }
  // Cells count from 1 and accessible children from 0. This works only while the board lists its
  // cells; under a panel it has none, and a cell must be fetched by widget name through Of.
  QAccessibleInterface* Cell(int16_t cell) const { return Board()->child(cell - 1); }
  static QString NameOf(QAccessibleInterface* iface) { return iface->text(QAccessible::Name); }
  // Goes the way a screen reader does, through the action interface, not through a mouse event.
  // The interface must offer actions, as the pointer is used unchecked.
  static void Press(QAccessibleInterface* iface) {
    iface->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  }
  // "Ряд 2, клетка 5, ": what a covered cell's name starts with.
  static QString Place(int16_t cell) {
    // The grid is 8 cells wide. One is taken off before dividing because cells count from 1: cell
    // 13 gives 12 / 8 + 1 = 2 and 12 % 8 + 1 = 5, while cell 8 stays in row 1 as its eighth cell.
    return QStringLiteral("Ряд %1, клетка %2, ").arg((cell - 1) / 8 + 1).arg((cell - 1) % 8 + 1);
  }
  // "ключ, ряд 2, клетка 5": an open cell's name, its picture first.
  static QString Shows(int16_t cell, const QString& picture) {
    return picture +
           QStringLiteral(", ряд %1, клетка %2").arg((cell - 1) / 8 + 1).arg((cell - 1) % 8 + 1);
  }
};

TEST_F(AccessTest, CellsAreNamedByWhatTheyShowThenTheirPlace) {
  OpenActive();
  QAccessibleInterface* board = Board();
  ASSERT_NE(board, nullptr);
  EXPECT_EQ(NameOf(board), "") << "a name would be read on every return to the board";
  EXPECT_EQ(board->role(), QAccessible::Grouping);
  EXPECT_EQ(board->childCount(), 0) << "the about panel lies over the board";
  // childAt takes screen coordinates, so the point is mapped from the board first. Hit testing
  // must agree with the child count: no cell may be found under the panel by position either.
  EXPECT_EQ(board->childAt(Find("board").mapToGlobal(QPoint(40, 40)).x(),
                           Find("board").mapToGlobal(QPoint(40, 40)).y()),
            nullptr);
  // An all-default state is neither covered nor open, which reads as empty.
  EXPECT_EQ(CellName(13, {}), Place(13) + "пусто") << "before the first deal";
  DealFromAbout();
  ASSERT_EQ(board->childCount(), 56);
  for (int16_t cell = 1; cell <= kCells; ++cell) {
    QAccessibleInterface* c = Cell(cell);
    EXPECT_EQ(c->role(), QAccessible::Cell);
    EXPECT_EQ(c->tableCellInterface(), nullptr) << "no table: a reader would read whole rows";
    EXPECT_EQ(NameOf(c), Place(cell) + "закрыта");
    EXPECT_EQ(c->actionInterface()->actionNames(),
              QStringList{QAccessibleActionInterface::pressAction()});
    // Parent and index must lead back to where the cell was reached from, or a client walking the
    // tree up and down would lose its place. Comparing pointers works because Qt keeps one
    // interface per object.
    EXPECT_EQ(c->parent(), board);
    EXPECT_EQ(board->indexOfChild(c), cell - 1);
  }
  EXPECT_EQ(NameOf(Cell(10)), "Ряд 2, клетка 2, закрыта");

  // Picture 16 is the key. The pair's two cells are looked up, so the test does not depend on
  // where the deal put them.
  const auto [a, b] = CellsOf(16);
  Press(Cell(a));
  EXPECT_EQ(NameOf(Cell(a)), Shows(a, "ключ"));
  EXPECT_EQ(game().state().firstOpen, a) << "the press went to the game";
  // A second press of the same cell must not count as the second half of a pair. The cell stays
  // the first open one, so the press of its partner below still completes the pair.
  Press(Cell(a));
  EXPECT_EQ(game().state().firstOpen, a) << "an open cell takes no press";
  Press(Cell(b));
  EXPECT_EQ(NameOf(Cell(a)), Shows(a, "ключ, пара найдена"));
  EXPECT_EQ(NameOf(Cell(b)), Shows(b, "ключ, пара найдена"));

  const auto [c, d] = Mismatch();
  Press(Cell(c));
  Press(Cell(d));
  // The two unlike cells are covered again by the wait timer, so it has to tick before their names
  // are read.
  Tick("wait");
  EXPECT_EQ(NameOf(Cell(c)), Place(c) + "закрыта");
  EXPECT_EQ(NameOf(Cell(d)), Place(d) + "закрыта");
}

// The win clears the game's own marks of cells 1 and 2 at the last press, while the board still
// shows every pair found until the closing sweep covers it: the reader says what the board shows.
TEST_F(AccessTest, AtTheWinningPressEveryCellReadsAsFound) {
  OpenActive();
  DealFromAbout();
  for (int16_t pair = 1; pair <= kPairs; ++pair) {
    const auto [a, b] = CellsOf(pair);
    Press(Cell(a));
    Press(Cell(b));
  }
  // Checked before the names, since they are of interest only once the game has ended. No timer is
  // ticked after the last press, so the closing sweep has not yet covered the cells.
  ASSERT_FALSE(game().gameRunning()) << "the last press won";
  for (int16_t cell = 1; cell <= kCells; ++cell)
    EXPECT_TRUE(NameOf(Cell(cell)).contains(QStringLiteral(", пара найдена, ряд "))) << cell;
}

// Whatever picture lies under a cover and whether its pair was found, the name is the same.
TEST(CellNames, CoveredNameIgnoresPictureAndMark) {
  for (int16_t cell = 1; cell <= kCells; ++cell) {
    const QString place =
        QStringLiteral("Ряд %1, клетка %2, ").arg((cell - 1) / 8 + 1).arg((cell - 1) % 8 + 1);
    const QString after =
        QStringLiteral(", ряд %1, клетка %2").arg((cell - 1) / 8 + 1).arg((cell - 1) % 8 + 1);
    // Picture 0 is tried as well as the pairs from 1 up, so the cover also hides a number that
    // belongs to no pair.
    for (int16_t pair = 0; pair <= kPairs; ++pair) {
      for (const bool matched : {false, true}) {
        for (const bool open : {false, true}) {
          // The first value says the cell is covered and outranks the rest: open, picture and
          // found are varied beneath it and must leave no trace in the name.
          EXPECT_EQ(CellName(cell, {true, open, pair, matched}), place + "закрыта");
        }
      }
    }
    // Neither covered nor open reads as empty, even with picture 5 set.
    EXPECT_EQ(CellName(cell, {false, false, 5, false}), place + "пусто");
    EXPECT_EQ(CellName(cell, {false, true, 23, false}), "флаг" + after);
    // The found mark goes between the picture and the place, so the news is heard before the
    // position.
    EXPECT_EQ(CellName(cell, {false, true, 23, true}), "флаг, пара найдена" + after);
  }
}

// Under a panel the board has no cells to reach; a client that kept one from before finds its
// press action does nothing.
TEST_F(AccessTest, PressActionOfACellUnderAPanelDoesNothing) {
  MainWindow& w = OpenActive();
  // Taken while the about panel still lies over the board, by widget name because the board lists
  // no children then.
  QAccessibleInterface* kept = Of(QStringLiteral("img_cc_5"));
  Press(kept);
  EXPECT_TRUE(Shown("about_box"));
  DealFromAbout();
  w.OptionsClick();
  EXPECT_EQ(Board()->childCount(), 0);
  // The cells have been dealt by now, so only the options panel stands between this press and the
  // game. No first open cell and a cover still shown prove that it was dropped.
  Press(Of(QStringLiteral("img_cc_5")));
  EXPECT_EQ(game().state().firstOpen, NO_CELL);
  EXPECT_TRUE(Shown("img_cc_5"));
}

// Everything a reader can ask of a covered cell but its place, as one text.
QString Fingerprint(QAccessibleInterface* cell, const QString& place) {
  QStringList parts;
  QString name = cell->text(QAccessible::Name);
  // Only the rest of the name is kept: "Ряд 2, клетка 5, закрыта" leaves "закрыта". A name that
  // does not begin with the expected place is kept whole behind a question mark, so it cannot
  // match the others.
  parts << (name.startsWith(place) ? name.mid(place.size()) : QStringLiteral("?") + name);
  for (const auto t : {QAccessible::Description, QAccessible::Help, QAccessible::Value,
                       QAccessible::Accelerator}) {
    parts << cell->text(t);
  }
  // A state flag is compared only if it is named here, so one that could tell cells apart has to
  // be added by hand.
  const QAccessible::State s = cell->state();
  parts << QString::number(int(cell->role())) << QString::number(s.disabled)
        << QString::number(s.checked) << QString::number(s.pressed) << QString::number(s.invisible)
        << QString::number(s.focusable) << QString::number(s.selected)
        << QString::number(s.checkable);
  // The size alone is taken; the position is the cell's place and rightly differs.
  parts << QString::number(cell->rect().width()) << QString::number(cell->rect().height());
  parts << QString::number(cell->childCount());
  parts << cell->actionInterface()->actionNames();
  for (const QString& action : cell->actionInterface()->actionNames()) {
    parts << cell->actionInterface()->localizedActionDescription(action)
          << cell->actionInterface()->keyBindingsForAction(action);
  }
  // It is enough to note which interfaces exist: a cell that gained one because of its picture
  // would stand out by that alone.
  parts << QString::number(cell->imageInterface() != nullptr)
        << QString::number(cell->textInterface() != nullptr)
        << QString::number(cell->valueInterface() != nullptr)
        << QString::number(cell->tableCellInterface() != nullptr);
  parts << cell->foregroundColor().name() << cell->backgroundColor().name();
  parts << QString::number(cell->relations().size());
  return parts.join(u'|');
}

// Two covered cells differ only by their place, whatever their pictures, in every deal, with
// some cells open, with one under the pointer.
TEST_F(AccessTest, CoveredCellsTellNothingOfTheirPictures) {
  MainWindow& w = OpenActive();
  DealFromAbout();
  QString expected;
  for (int deal = 0; deal < 4; ++deal) {
    SCOPED_TRACE(deal);
    // The first deal was made from the about panel; the later ones use the menu's command and need
    // their sweep run to the end, or cells would be compared halfway through it.
    if (deal > 0) {
      w.NewGClick();
      RunSweep("starting");
    }
    // Deals 2 and 3 open three cells: both of the pair numbered like the deal, which are then
    // found, and one of pair 9, left waiting for its partner. A cell of pair 10 stays covered
    // under the pointer.
    if (deal >= 2) {
      PressCell(CellsOf(static_cast<int16_t>(deal)).first);
      PressCell(CellsOf(static_cast<int16_t>(deal)).second);
      PressCell(CellsOf(9).first);
      QWidget& hovered = Find(QStringLiteral("img_cc_%1").arg(CellsOf(10).first));
      QTest::mouseMove(&hovered, hovered.rect().center());
      QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), hovered.mapToGlobal(QPointF(5, 5)),
                       Qt::NoButton, Qt::NoButton, Qt::NoModifier);
      // sendEvent returns after the widget has handled the event, so the cell has had its move
      // with no button held before the fingerprints are taken.
      QApplication::sendEvent(&hovered, &move);
    }
    int covered = 0;
    for (int16_t cell = 1; cell <= kCells; ++cell) {
      // An open cell's cover widget is hidden, so this skips the cells whose picture may be told.
      if (!Shown(QStringLiteral("img_cc_%1").arg(cell)))
        continue;
      ++covered;
      // The focused cell alone reports the focus; move it away from the one looked at.
      window().boardKeys().MoveTo(cell == 1 ? 2 : 1);
      const QString print = Fingerprint(Cell(cell), Place(cell));
      // The reference is set once, from cell 1 of the first deal, and kept for the later deals.
      // Cells are thus compared across deals too, not just with their neighbours.
      if (expected.isEmpty())
        expected = print;
      EXPECT_EQ(print, expected) << cell;
    }
    // Guards against a loop that passes by skipping cells: 56 less the three opened leaves 53.
    EXPECT_EQ(covered, deal >= 2 ? 53 : 56);
  }
  // Equal fingerprints could still be equally wrong, for example all marked with "?", so the
  // shared one must begin with the covered cell's word.
  EXPECT_TRUE(expected.startsWith(QStringLiteral("закрыта|"))) << expected.toStdString();
}

TEST_F(AccessTest, CursorCellIsTheFocusedObject) {
  OpenActive();
  DealFromAbout();
  // The keyboard focus stays in the board widget; which cell has it is told by the cell interfaces
  // alone.
  ASSERT_TRUE(Find("board").hasFocus());
  QAccessibleInterface* board = Board();
  EXPECT_FALSE(board->state().focused) << "a focused group would be read before its cell";
  EXPECT_EQ(board->focusChild(), Cell(1));
  EXPECT_TRUE(Cell(1)->state().focused);
  // Down moves one row of 8, from cell 1 to cell 9, and the focus state must leave the old cell as
  // it reaches the new one.
  QTest::keyClick(&Find("board"), Qt::Key_Down);
  EXPECT_EQ(board->focusChild(), Cell(9));
  EXPECT_TRUE(Cell(9)->state().focused);
  EXPECT_FALSE(Cell(1)->state().focused);
  // Opening a panel takes the focus from the cells, including the one the cursor was on.
  window().OptionsClick();
  EXPECT_EQ(board->focusChild(), nullptr);
  EXPECT_FALSE(Of(QStringLiteral("img_cc_9"))->state().focused);
}

TEST_F(AccessTest, PanelButtonsArePushButtonsWhosePressObeysEnabled) {
  OpenActive();
  QAccessibleInterface* play = Of(QStringLiteral("btn_cls_0"));
  EXPECT_EQ(play->role(), QAccessible::Button);
  EXPECT_EQ(NameOf(play), "Играть") << "a reader says \">\" as a word";
  EXPECT_EQ(play->childCount(), 0) << "the caption is the button's face, not a child";
  EXPECT_TRUE(play->state().focused);
  auto& button = Find<xpcmdbutton>("btn_cls_0");
  // Counts the button's own Click signal, which shows whether an accessible press came through as
  // a real click: none while disabled, exactly one after enabling.
  int clicks = 0;
  QObject::connect(&button, &xpcmdbutton::Click, [&clicks] { ++clicks; });
  button.SetEnabled(false);
  EXPECT_TRUE(play->state().disabled);
  Press(play);
  EXPECT_EQ(clicks, 0);
  EXPECT_TRUE(Shown("about_box"));
  button.SetEnabled(true);
  Press(play);
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(Shown("about_box"));
  // The press did what a click does: the panel closed and the opening sweep began.
  EXPECT_TRUE(Timer("starting").Enabled());
  for (const auto& [name, caption] :
       {std::pair{"btn_cls_1", "Играть заного"}, std::pair{"btn_cls_2", "Закрыть и сохранить"},
        std::pair{"btn_cls_3", "Закрыть"}, std::pair{"btn_rec", "Рекорды"}}) {
    // The panels these buttons sit on have not been opened in this test, so the names must be in
    // place beforehand.
    EXPECT_EQ(NameOf(Of(QString::fromUtf8(name))), QString::fromUtf8(caption));
  }
}

TEST_F(AccessTest, OptionsPanelSpeaksItsStylesAndItsLimit) {
  MainWindow& w = OpenActive();
  DealFromAbout();
  w.OptionsClick();
  // In the order of the style numbers, as the loop uses one index for both the widget name and the
  // text.
  const std::array<QString, 3> names{"Вид ячейки, синяя рубашка", "Вид ячейки, песчаник",
                                     "Вид ячейки, зелёные клетки"};
  for (int16_t style = 0; style < 3; ++style) {
    QAccessibleInterface* preview = Of(QStringLiteral("cell_%1").arg(style));
    EXPECT_EQ(preview->role(), QAccessible::RadioButton);
    EXPECT_EQ(NameOf(preview), names[style]);
    EXPECT_TRUE(preview->state().checkable);
    EXPECT_EQ(preview->state().checked, style == 0);
  }
  Press(Of(QStringLiteral("cell_2")));
  // The choice reaches the game at the press, with the panel still open, and the old style loses
  // its check.
  EXPECT_EQ(game().cellShell(), 2);
  EXPECT_TRUE(Of(QStringLiteral("cell_2"))->state().checked);
  EXPECT_FALSE(Of(QStringLiteral("cell_0"))->state().checked);

  QAccessibleInterface* minutes = Of(QStringLiteral("op_ttime"));
  EXPECT_EQ(minutes->role(), QAccessible::EditableText);
  EXPECT_EQ(NameOf(minutes), "Играть на время, минут");
  EXPECT_EQ(minutes->text(QAccessible::Value), "0");
  EXPECT_TRUE(minutes->relations(QAccessible::Label).empty())
      << "a reader takes a label's words before the name, and the unit is in the name alone";
}

// The status bar is one element whose words are the time and the pairs; its label and bar are
// in them, and no percentage is there to be read.
TEST_F(AccessTest, StatusBarSpeaksTheTimeAndThePairsInWords) {
  // Stored before the window opens, so that the game starts with a limit of 60 seconds.
  Store("Time", QStringLiteral("60"));
  OpenActive();
  QAccessibleInterface* status = Of(QStringLiteral("status"));
  EXPECT_EQ(status->role(), QAccessible::StatusBar);
  EXPECT_EQ(status->childCount(), 0);
  EXPECT_EQ(status->valueInterface(), nullptr);
  EXPECT_EQ(NameOf(status), "Игра не начата.");
  DealFromAbout();
  EXPECT_EQ(NameOf(status), "Найдено 0 пар из 28.") << "no tick yet: the label is empty";
  Tick("timer", 15);
  // With a limit the time counts down: 60 - 15 = 45.
  EXPECT_EQ(NameOf(status), "Осталось 45 секунд. Найдено 0 пар из 28.");
  const auto [a, b] = CellsOf(4);
  PressCell(a);
  EXPECT_EQ(NameOf(status), "Осталось 45 секунд. Найдено 0 пар из 28.") << "one cell open";
  PressCell(b);
  Tick("timer", 6);
  // Six more ticks make 21, so 60 - 21 = 39 seconds are left.
  EXPECT_EQ(NameOf(status), "Осталось 39 секунд. Найдена 1 пара из 28.");

  // Lifting the limit in mid-game turns the sentence to time gone without resetting the clock: 15
  // + 6 + 1 = 22.
  game().SetTimeLimit(0);
  Tick("timer");
  EXPECT_EQ(NameOf(status), "Прошло 22 секунды. Найдена 1 пара из 28.");
}

// Russian picks the form by the last digit, except that 11 to 14 go with the many. So 21 and 121
// read like 1, 22 like 2, but 111 reads like 11. The verb changes too: "Прошла" for 1, "Прошло"
// otherwise. The last row is the largest int16_t.
TEST(StatusSentences, NumbersTakeTheirRussianForms) {
  const std::vector<std::tuple<int, const char*, const char*, const char*>> cases{
      {0, "Прошло 0 секунд.", "Осталось 0 секунд.", "Найдено 0 пар из 28."},
      {1, "Прошла 1 секунда.", "Осталась 1 секунда.", "Найдена 1 пара из 28."},
      {2, "Прошло 2 секунды.", "Осталось 2 секунды.", "Найдено 2 пары из 28."},
      {4, "Прошло 4 секунды.", "Осталось 4 секунды.", "Найдено 4 пары из 28."},
      {5, "Прошло 5 секунд.", "Осталось 5 секунд.", "Найдено 5 пар из 28."},
      {11, "Прошло 11 секунд.", "Осталось 11 секунд.", "Найдено 11 пар из 28."},
      {12, "Прошло 12 секунд.", "Осталось 12 секунд.", "Найдено 12 пар из 28."},
      {14, "Прошло 14 секунд.", "Осталось 14 секунд.", "Найдено 14 пар из 28."},
      {21, "Прошла 21 секунда.", "Осталась 21 секунда.", "Найдена 21 пара из 28."},
      {22, "Прошло 22 секунды.", "Осталось 22 секунды.", "Найдено 22 пары из 28."},
      {111, "Прошло 111 секунд.", "Осталось 111 секунд.", "Найдено 111 пар из 28."},
      {121, "Прошла 121 секунда.", "Осталась 121 секунда.", "Найдена 121 пара из 28."},
      {32767, "Прошло 32767 секунд.", "Осталось 32767 секунд.", "Найдено 32767 пар из 28."},
  };
  for (const auto& [n, gone, left, found] : cases) {
    EXPECT_EQ(TimeSentence(n, false), QString::fromUtf8(gone)) << n;
    EXPECT_EQ(TimeSentence(n, true), QString::fromUtf8(left)) << n;
    // The total stays at 28 even where the count exceeds it, since the grammar of the count alone
    // is tested here.
    EXPECT_EQ(PairsSentence(n, 28), QString::fromUtf8(found)) << n;
  }
}

TEST_F(AccessTest, ResultAndRecordsTellTheirNewsOnTheFocusedButton) {
  OpenActive();
  DealFromAbout();
  // These 77 ticks are the winning time, which the record row must show below.
  Tick("timer", 77);
  WinGame();
  QAccessibleInterface* records = Of(QStringLiteral("btn_rec"));
  EXPECT_TRUE(records->state().focused);
  EXPECT_EQ(records->text(QAccessible::Description), "") << "the dialog reads the message";
  QAccessibleInterface* result = Of(QStringLiteral("result_box"));
  EXPECT_EQ(result->role(), QAccessible::Dialog);
  EXPECT_EQ(NameOf(result), "Вы победили!!!");
  EXPECT_GT(result->childCount(), 0);
  EXPECT_EQ(Board()->childCount(), 0) << "the board lies beneath the panel";
  QAccessibleInterface* name = Of(QStringLiteral("thename"));
  EXPECT_EQ(NameOf(name), "Введите Ваше имя");
  EXPECT_EQ(name->text(QAccessible::Value), "Я");

  // The name has to be typed before the button is clicked, as the click enters the result in the
  // table under it.
  Find<QLineEdit>("thename").setText(QStringLiteral("Ёжик"));
  Click("btn_rec");
  ASSERT_TRUE(Shown("records_box"));
  EXPECT_EQ(result->childCount(), 0) << "the result panel lies beneath the records";
  EXPECT_EQ(NameOf(Of(QStringLiteral("records_box"))), "Лучшие из лучших");
  // The rows' labels leave the reading: each row is read once, as its list item.
  for (const QString& label : {QStringLiteral("rec_n_0"), QStringLiteral("rec_s_0"),
                               QStringLiteral("lbl_15"), QStringLiteral("rec_s_9")})
    EXPECT_TRUE(Of(label)->state().invisible) << label.toStdString();
  QAccessibleInterface* list = Of(QStringLiteral("records_rows"));
  EXPECT_EQ(list->role(), QAccessible::List);
  ASSERT_EQ(list->childCount(), 10);
  EXPECT_EQ(list->child(0)->role(), QAccessible::ListItem);
  // A quick time ranks first, and the mark for a new record belongs to this row alone.
  EXPECT_EQ(NameOf(list->child(0)), "1, Ёжик, 77, новый рекорд");
  // The other rows must match the labels on screen, which count from 0 while the spoken rank
  // counts from 1. The two-argument arg fills both places in one pass, so a percent sign in a name
  // is not taken for a placeholder.
  for (int row = 1; row < 10; ++row) {
    EXPECT_EQ(NameOf(list->child(row)), QStringLiteral("%1, %2, %3")
                                            .arg(row + 1)
                                            .arg(Text(QStringLiteral("rec_n_%1").arg(row)),
                                                 Text(QStringLiteral("rec_s_%1").arg(row))));
  }
  QAccessibleInterface* close = Of(QStringLiteral("btn_cls_3"));
  EXPECT_TRUE(close->state().focused);
  EXPECT_EQ(close->text(QAccessible::Description), "") << "the dialog reads the rows";
  // The dialog's description joins the rows with a full stop and a blank and closes with a full
  // stop, so both ends are checked.
  const QString rows = Of(QStringLiteral("records_box"))->text(QAccessible::Description);
  EXPECT_TRUE(rows.startsWith(QStringLiteral("1, Ёжик, 77, новый рекорд. 2, ")))
      << rows.toStdString();
  EXPECT_TRUE(
      rows.endsWith(QStringLiteral("10, %1, %2.")
                        .arg(Text(QStringLiteral("rec_n_9")), Text(QStringLiteral("rec_s_9")))))
      << rows.toStdString();

  Click("btn_cls_3");
  RunSweep("starting");
  window().RecordsClick();
  // The list interface taken before the panel closed is asked again, so its rows must be read
  // afresh and not remembered from the first showing.
  EXPECT_EQ(NameOf(list->child(0)), "1, Ёжик, 77") << "no longer new";
  EXPECT_TRUE(Of(QStringLiteral("records_box"))
                  ->text(QAccessible::Description)
                  .startsWith(QStringLiteral("1, Ёжик, 77. 2, ")));
  EXPECT_TRUE(Of(QStringLiteral("btn_cls_3"))->text(QAccessible::Description).isEmpty());
}

// A time slower than the whole table: "Рекорды" gives way to "Играть заного", which says why.
TEST_F(AccessTest, AWinThatMissesTheTableSaysSoOnPlayAgain) {
  OpenActive();
  DealFromAbout();
  Tick("timer", 900);
  WinGame();
  QAccessibleInterface* again = Of(QStringLiteral("btn_cls_1"));
  // The miss is not told yet: it becomes news only after "Рекорды" is pressed.
  EXPECT_EQ(again->text(QAccessible::Description), "");
  Click("btn_rec");
  ASSERT_FALSE(Shown("btn_rec")) << "the time missed the table";
  EXPECT_TRUE(again->state().focused);
  EXPECT_EQ(again->text(QAccessible::Description), "Время не вошло в таблицу рекордов.");

  Click("btn_cls_1");
  RunSweep("starting");
  Tick("timer", 5);
  WinGame();
  // The text about the missed table must be cleared by the next win, before its "Рекорды" is
  // pressed, or the old news would be read with the new result.
  EXPECT_EQ(again->text(QAccessible::Description), "") << "a new result, news of its own";
}

}  // namespace
}  // namespace twinlark::testing
