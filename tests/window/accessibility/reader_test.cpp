#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QRegularExpression>
#include <QToolTip>
#include <algorithm>
#include <utility>
#include <vector>

#include "assets/face_names.h"
#include "tests/support/reader_events.h"
#include "tests/support/window_fixture.h"
#include "window/accessibility/board_accessible.h"
#include "window/accessibility/reader_text.h"
#include "window/keyboard/board_keys.h"

namespace twinlark::testing {
namespace {

// Every name and description anywhere in the window's tree, hidden parts included.
void Collect(QAccessibleInterface* iface, QStringList& texts, int depth = 0) {
  if (iface == nullptr || depth > 12)
    return;
  for (const auto t : {QAccessible::Name, QAccessible::Description}) {
    const QString text = iface->text(t);
    if (!text.isEmpty())
      texts << text;
  }
  for (int i = 0; i < iface->childCount(); ++i)
    Collect(iface->child(i), texts, depth + 1);
}

// What a screen reader hears, recorded in-process with accessibility switched on: the events
// and the texts of the elements they name.
class ReaderTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    reader_ = std::make_unique<ReaderEvents>();
  }
  void TearDown() override {
    WindowTest::TearDown();
    reader_.reset();
  }
  MainWindow& OpenActive() {
    MainWindow& w = Open();
    QApplication::setActiveWindow(&w);
    reader_->Take();
    return w;
  }
  static int Count(const std::vector<HeardEvent>& events, QAccessible::Event type,
                   const QString& prefix) {
    return static_cast<int>(std::count_if(events.begin(), events.end(), [&](const HeardEvent& e) {
      return e.type == type && e.object.startsWith(prefix);
    }));
  }
  // What the note element said, in order.
  static QStringList Notes(const std::vector<HeardEvent>& events) {
    QStringList notes;
    for (const HeardEvent& e : events) {
      if (e.type == QAccessible::Focus && e.object == QStringLiteral("board_note"))
        notes << e.name;
    }
    return notes;
  }
  QAccessibleInterface* Of(const QString& name) const {
    return QAccessible::queryAccessibleInterface(&Find(name));
  }

  std::unique_ptr<ReaderEvents> reader_;
};

// From the deal to the opening sweep's end the 56 cells change unheard: the deal is told, then
// the cursor's cell once it is covered; nothing in between.
TEST_F(ReaderTest, DealAndSweepAreToldOnceAndTheCellsStayQuiet) {
  OpenActive();
  for (int deal = 0; deal < 2; ++deal) {
    SCOPED_TRACE(deal);
    if (deal == 0) {
      Click(QStringLiteral("btn_cls_0"));
    } else {
      // The menu's deal in the middle of a game, a cell open.
      PressCell(CellsOf(3).first);
      reader_->Take();
      window().NewGClick();
    }
    std::vector<HeardEvent> sweep = reader_->Take();
    std::vector<HeardEvent> last;
    while (Timer("starting").Enabled()) {
      for (HeardEvent& e : last)
        sweep.push_back(e);
      Timer("starting").Tick();
      last = reader_->Take();
    }
    EXPECT_EQ(Count(sweep, QAccessible::NameChanged, QStringLiteral("img_cc_")), 0);
    EXPECT_EQ(Count(sweep, QAccessible::Focus, QStringLiteral("img_cc_")), 0);
    EXPECT_EQ(Notes(sweep), QStringList({"Новая игра."}));
    // The sweep's end: each cell reports its name once, and the game's start is told with the
    // cursor's cell.
    EXPECT_EQ(Count(last, QAccessible::NameChanged, QStringLiteral("img_cc_")), kCells);
    EXPECT_EQ(Count(last, QAccessible::Focus, QStringLiteral("img_cc_")), 0);
    const int16_t cursor = window().boardKeys().cursor();
    EXPECT_EQ(Notes(last), QStringList({QStringLiteral("Игра началась. Ряд %1, клетка %2, закрыта")
                                            .arg((cursor - 1) / 8 + 1)
                                            .arg((cursor - 1) % 8 + 1)}));
  }
}

// A timed game tells the seconds left twice, at 30 and at 10, on the board; no other tick is
// heard, and the status bar's words follow every tick for its own command.
TEST_F(ReaderTest, ATimedGameWarnsAtThirtyAndTenSecondsLeft) {
  Store("Time", QStringLiteral("60"));
  OpenActive();
  DealFromAbout();
  reader_->Take();
  QStringList notes;
  int statusChanges = 0;
  for (int tick = 1; tick <= 60; ++tick) {
    Tick("timer");
    const std::vector<HeardEvent> heard = reader_->Take();
    notes << Notes(heard);
    statusChanges += Count(heard, QAccessible::NameChanged, QStringLiteral("status"));
  }
  EXPECT_EQ(notes, QStringList({"Осталось 30 секунд. Ряд 1, клетка 1, закрыта",
                                "Осталось 10 секунд. Ряд 1, клетка 1, закрыта"}));
  EXPECT_EQ(statusChanges, 60);

  // Without a limit the clock is never told.
  Tick("timer");
  Click(QStringLiteral("btn_cls_1"));
  RunSweep("starting");
  game().SetTimeLimit(0);
  reader_->Take();
  notes.clear();
  for (int tick = 1; tick <= 40; ++tick) {
    Tick("timer");
    notes << Notes(reader_->Take());
  }
  EXPECT_EQ(notes, QStringList());
}

// A note is news told once: the reader gets it as it takes the focus, with the cursor's cell as
// it is then; a moment later nothing in the tree tells the covered pictures any more, and the
// note reads as the cursor's cell, out of the reading.
TEST_F(ReaderTest, ANoteIsToldOnceThenGoneFromTheTree) {
  MainWindow& w = OpenActive();
  DealFromAbout();
  const auto [c, d] = Mismatch();
  QWidget& board = Find(QStringLiteral("board"));
  w.boardKeys().MoveTo(c);
  QTest::keyClick(&board, Qt::Key_Space);
  w.boardKeys().MoveTo(d);
  QTest::keyClick(&board, Qt::Key_Space);
  reader_->Take();
  const QString first = artwork::FaceName(game().state().board[c]);
  const QString second = artwork::FaceName(game().state().board[d]);
  const QString covered = CellName(d, {true, false, 0, false});
  Tick("wait");
  // The recorder reads the note as the reader does, at its focus.
  EXPECT_EQ(
      Notes(reader_->Take()),
      QStringList({QStringLiteral("Не пара, закрыты %1 и %2. %3").arg(first, second, covered)}));
  QAccessibleInterface* note = Of(QStringLiteral("board_note"));
  EXPECT_FALSE(note->state().invisible) << "at once, it is still told";

  QTest::qWait(700);
  EXPECT_EQ(note->text(QAccessible::Name), covered) << "where-am-I hears the cell alone";
  EXPECT_TRUE(note->state().invisible) << "out of flat review and say-all";
  // A reader takes an element of the same role, name and place for the one it is on, and would
  // not read the cursor's cell when it takes the focus.
  EXPECT_TRUE(note->rect().isEmpty());
  QStringList texts;
  Collect(QAccessible::queryAccessibleInterface(&w), texts);
  for (const QString& text : texts) {
    EXPECT_FALSE(text.contains(first) || text.contains(QStringLiteral("Не пара")))
        << text.toStdString();
  }
  // The next move is the cell's own, heard as the cell.
  const int16_t next = d % 8 == 0 ? d - 1 : d + 1;
  QTest::keyClick(&board, next == d + 1 ? Qt::Key_Right : Qt::Key_Left);
  const std::vector<HeardEvent> moved = reader_->Take();
  ASSERT_FALSE(moved.empty());
  EXPECT_EQ(moved.back().type, QAccessible::Focus);
  EXPECT_EQ(moved.back().object, QStringLiteral("img_cc_%1").arg(next));
}

// The closing note lands as the player moves: a note the reader has not yet asked for names
// the cell the cursor is on when it is asked, not the one left.
TEST_F(ReaderTest, ANoteNamesTheCursorsCellWhenItIsRead) {
  MainWindow& w = OpenActive();
  DealFromAbout();
  const auto [c, d] = Mismatch();
  QWidget& board = Find(QStringLiteral("board"));
  w.boardKeys().MoveTo(c);
  QTest::keyClick(&board, Qt::Key_Space);
  w.boardKeys().MoveTo(d);
  QTest::keyClick(&board, Qt::Key_Space);
  const int16_t next = d % 8 == 0 ? d - 1 : d + 1;
  reader_->Take();
  // A reader slow to ask: the recorder does not read the note.
  QAccessible::installUpdateHandler([](QAccessibleEvent*) {});
  Tick("wait");
  QCoreApplication::processEvents();
  QTest::keyClick(&board, next == d + 1 ? Qt::Key_Right : Qt::Key_Left);
  QAccessibleInterface* note = Of(QStringLiteral("board_note"));
  const QString read = note->text(QAccessible::Name);
  EXPECT_TRUE(read.startsWith(QStringLiteral("Не пара, закрыты "))) << read.toStdString();
  EXPECT_TRUE(read.endsWith(CellName(next, {true, false, 0, false}))) << read.toStdString();
}

// Tab goes between "Закрыть" and the rows, the arrows walk the rows, and the keyboard's focus
// never leaves the button, so Space still closes the panel.
TEST_F(ReaderTest, TabAndTheArrowsReachTheRecordsRows) {
  MainWindow& w = OpenActive();
  DealFromAbout();
  w.RecordsClick();
  QWidget& close = Find(QStringLiteral("btn_cls_3"));
  ASSERT_TRUE(close.hasFocus());
  reader_->Take();
  const auto row = [this](int r) {
    return QStringLiteral("%1, %2, %3")
        .arg(r)
        .arg(Text(QStringLiteral("rec_n_%1").arg(r - 1)),
             Text(QStringLiteral("rec_s_%1").arg(r - 1)));
  };
  QTest::keyClick(&close, Qt::Key_Tab);
  EXPECT_EQ(reader_->Spoken(), QStringList({row(1)}));
  QTest::keyClick(&close, Qt::Key_Down);
  QTest::keyClick(&close, Qt::Key_Down);
  EXPECT_EQ(reader_->Spoken(), QStringList({row(2), row(3)}));
  QTest::keyClick(&close, Qt::Key_Tab);
  EXPECT_EQ(reader_->Spoken(), QStringList({"Закрыть"}));
  QTest::keyClick(&close, Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(reader_->Spoken(), QStringList({row(3)})) << "back at the row last walked";
  QTest::keyClick(&close, Qt::Key_Up);
  EXPECT_EQ(reader_->Spoken(), QStringList({row(2)}));
  EXPECT_TRUE(close.hasFocus());
  QTest::keyClick(&close, Qt::Key_Space);
  EXPECT_FALSE(Shown("records_box"));
}

// With a reader, Tab into a text box selects nothing, so that the reader says its name and its
// text once and no "selected" as it enters or leaves; without one, Tab selects the text as
// ever.
TEST_F(ReaderTest, TextBoxesTakeTheFocusWithoutSelectingForAReader) {
  MainWindow& w = OpenActive();
  DealFromAbout();
  WinGame();
  auto& name = Find<QLineEdit>(QStringLiteral("thename"));
  QWidget& records = Find(QStringLiteral("btn_rec"));
  ASSERT_TRUE(records.hasFocus());
  reader_->Take();
  QTest::keyClick(&records, Qt::Key_Backtab, Qt::ShiftModifier);
  ASSERT_TRUE(name.hasFocus());
  EXPECT_FALSE(name.hasSelectedText());
  EXPECT_EQ(name.cursorPosition(), name.text().size());
  QTest::keyClick(&name, Qt::Key_Tab);
  ASSERT_TRUE(records.hasFocus());
  const std::vector<HeardEvent> heard = reader_->Take();
  EXPECT_EQ(Count(heard, QAccessible::TextSelectionChanged, QString()), 0);
  EXPECT_EQ(Count(heard, QAccessible::Focus, QStringLiteral("thename")), 1);

  Click(QStringLiteral("btn_cls_1"));
  RunSweep("starting");
  w.OptionsClick();
  auto& minutes = Find<QLineEdit>(QStringLiteral("op_ttime"));
  QWidget& close = Find(QStringLiteral("btn_cls_2"));
  reader_->Take();
  QTest::keyClick(&close, Qt::Key_Backtab, Qt::ShiftModifier);
  ASSERT_TRUE(minutes.hasFocus());
  EXPECT_FALSE(minutes.hasSelectedText());
  QTest::keyClick(&minutes, Qt::Key_Tab);
  EXPECT_EQ(Count(reader_->Take(), QAccessible::TextSelectionChanged, QString()), 0);

  // No reader: Tab selects the box's text, as for every player before.
  reader_.reset();
  QTest::keyClick(&close, Qt::Key_Backtab, Qt::ShiftModifier);
  ASSERT_TRUE(minutes.hasFocus());
  EXPECT_EQ(minutes.selectedText(), minutes.text());
}

// At start the reader says the window's title; the about panel, whose heading reads the same,
// is not named again, until its heading cycles to another text.
TEST_F(ReaderTest, TheTitleIsSaidOnceAtStart) {
  MainWindow& w = OpenActive();
  QAccessibleInterface* about = Of(QStringLiteral("about_box"));
  ASSERT_EQ(w.windowTitle(), Text(QStringLiteral("lbl_0")));
  EXPECT_EQ(about->text(QAccessible::Name), "");
  Click(QStringLiteral("lbl_0"));
  EXPECT_EQ(about->text(QAccessible::Name), Text(QStringLiteral("lbl_0")));
}

// A link that no browser takes says so: a reader on the link hears it on the link, a player
// sees it beneath it; a link that opens says nothing.
TEST_F(ReaderTest, ALinkNoBrowserTookIsToldOnTheLink) {
  OpenActive();
  QWidget& play = Find(QStringLiteral("btn_cls_0"));
  QTest::keyClick(&play, Qt::Key_Tab);
  QWidget& link = Find(QStringLiteral("lbl_3"));
  ASSERT_TRUE(link.hasFocus());
  reader_->Take();
  QTest::keyClick(&link, Qt::Key_Space);
  EXPECT_EQ(opened_.size(), 1U);
  EXPECT_EQ(reader_->Spoken(), QStringList());
  EXPECT_FALSE(QToolTip::isVisible());

  browserFound_ = false;
  QTest::keyClick(&link, Qt::Key_Space);
  EXPECT_EQ(opened_.size(), 2U);
  std::vector<HeardEvent> focused;
  for (const HeardEvent& e : reader_->Take()) {
    if (e.type == QAccessible::Focus)
      focused.push_back(e);
  }
  ASSERT_EQ(focused.size(), 1U);
  EXPECT_EQ(focused[0].object, QStringLiteral("lbl_3"));
  EXPECT_EQ(focused[0].description, "Не удалось открыть сайт, браузер не найден.");
  QTRY_VERIFY(QToolTip::isVisible());
  EXPECT_TRUE(QToolTip::isVisible());
  EXPECT_EQ(QToolTip::text(), "Не удалось открыть сайт: браузер не найден.");
  EXPECT_EQ(link.toolTip(), QToolTip::text()) << "shown again under the pointer";
  QToolTip::hideText();
  browserFound_ = true;
  QTest::keyClick(&link, Qt::Key_Space);
  EXPECT_EQ(link.toolTip(), "");
}

TEST(ReaderTexts, SignsAReaderSpellsAreDroppedOrReplaced) {
  const std::vector<std::pair<QString, QString>> cases{
      {"Играть >", "Играть"},
      {"Играть на время:", "Играть на время"},
      {"Вы проиграли...", "Вы проиграли."},
      {"Здрасте…", "Здрасте."},
      {"Примите поздравления!\rВаше время: 193!", "Примите поздравления! Ваше время, 193!"},
      {"памяти: нужно отрыть", "памяти, нужно отрыть"},
      {"Введите Ваше имя: ", "Введите Ваше имя"},
      {"https://www.example.org/twinlark", "https://www.example.org/twinlark"},
      {"www.example.org", "www.example.org"},
      {"Ряд 2, клетка 5, закрыта", "Ряд 2, клетка 5, закрыта"},
  };
  for (const auto& [shown, read] : cases)
    EXPECT_EQ(ReaderText(shown), read) << shown.toStdString();
}

// What the reader gets in every scene of a game holds no colon before a blank or at the end,
// no ellipsis and no angle bracket, though the captions on screen have them.
TEST_F(ReaderTest, NoTextInTheTreeHoldsSignsAReaderSpells) {
  MainWindow& w = OpenActive();
  static const QRegularExpression kSpelt(QStringLiteral(":\\s|:$|\\.\\.\\.|…|[<>]"));
  QStringList seen;
  const auto look = [&](const char* scene) {
    QStringList texts;
    Collect(QAccessible::queryAccessibleInterface(&w), texts);
    for (const QString& text : texts)
      EXPECT_FALSE(kSpelt.match(text).hasMatch()) << scene << ": " << text.toStdString();
    seen << texts;
  };
  look("about");
  for (int click = 0; click < 3; ++click)
    Click(QStringLiteral("lbl_0"));
  ASSERT_EQ(Text(QStringLiteral("lbl_0")), "Здрасте...");
  look("about, its heading cycled");
  DealFromAbout();
  w.OptionsClick();
  look("options");
  game().SetTimeLimit(60);
  Click(QStringLiteral("btn_cls_2"));
  Tick("timer", 62);
  look("lost");
  Click(QStringLiteral("btn_cls_1"));
  RunSweep("starting");
  game().SetTimeLimit(0);
  WinGame();
  look("won");
  Click(QStringLiteral("btn_rec"));
  look("records");
  // The texts are there, without the signs.
  for (const char* expected :
       {"Играть", "Заходите также на мой сайт", "Здрасте.", "Играть на время", "Вид ячейки",
        "Вы проиграли.", "Введите Ваше имя"})
    EXPECT_TRUE(seen.contains(QString::fromUtf8(expected))) << expected;
}

}  // namespace
}  // namespace twinlark::testing
