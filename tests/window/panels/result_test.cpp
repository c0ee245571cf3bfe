#include <QApplication>
#include <QLineEdit>
#include <QWindow>

#include "persistence/records.h"
#include "tests/support/window_fixture.h"
#include "xpcmdbutton/xpcmdbutton.h"

namespace twinlark::testing {
namespace {

const QString kWon = QStringLiteral("Примите поздравления! Вы прошли игру, открыли все ячейки!");
const QString kLost = QStringLiteral("К сожалению, вам не удалось уложиться в заданное время!");

bool WinOnlyShown(const WindowTest& t) {
  const bool prompt = t.Shown("lbl_5");
  EXPECT_EQ(t.Shown("thename"), prompt);
  EXPECT_EQ(t.Shown("btn_rec"), prompt);
  return prompt;
}

using ResultTest = WindowTest;

TEST_F(ResultTest, WinThroughTheWindowShowsTheTimeAndTheNameBox) {
  Open();
  DealFromAbout();
  Tick("timer", 95);
  WinGame();
  EXPECT_TRUE(Shown("result_box"));
  EXPECT_EQ(Text("lbl_9"), "Вы победили!!!");
  EXPECT_EQ(Text("lbl_8"), kWon + QStringLiteral("\rВаше время: 95!"));
  EXPECT_TRUE(WinOnlyShown(*this));
  EXPECT_EQ(Find<QLineEdit>("thename").text(), "Я");
  EXPECT_EQ(MenusEnabled(), (std::array{false, false, false}));
  EXPECT_FALSE(Timer("timer").Enabled());
}

TEST_F(ResultTest, LostTimedGameOffersPlayAgain) {
  Store("Time", QStringLiteral("60"));
  Open();
  DealFromAbout();
  Tick("timer", 60);
  EXPECT_FALSE(Shown("result_box"));
  Tick("timer");
  EXPECT_TRUE(Shown("result_box"));
  EXPECT_EQ(Text("lbl_9"), "Вы проиграли...");
  EXPECT_EQ(Text("lbl_8"), kLost + QStringLiteral("\rВы можете убрать лимит времени в меню Опции, "
                                                  "либо постараться работать быстрее, лучше "
                                                  "запоминая рисунки."));
  EXPECT_FALSE(WinOnlyShown(*this));
  EXPECT_EQ(Text("thetime"), "0");
  EXPECT_EQ(MenusEnabled(), (std::array{false, false, false}));
  EXPECT_FALSE(Timer("timer").Enabled());

  Click("btn_cls_1");
  EXPECT_FALSE(Shown("result_box"));
  EXPECT_TRUE(Timer("starting").Enabled());
  EXPECT_TRUE(Timer("timer").Enabled());
}

struct Outcomes {
  const char* name;
  std::array<int16_t, 3> modes;
};

class ResultSequenceTest : public WindowTest, public ::testing::WithParamInterface<Outcomes> {};

// Each result sets the heading, the message and the win-only elements afresh; only the name
// survives, and showing the panel neither focuses, clears nor selects it. The focus goes to the
// panel's button; after a win Tab reaches the name box, after a loss the box is hidden.
TEST_P(ResultSequenceTest, EachResultReplacesThePrevious) {
  MainWindow& w = Open();
  QApplication::setActiveWindow(&w);
  auto& name = Find<QLineEdit>("thename");
  name.setText(QStringLiteral("Вася"));
  for (const int16_t mode : GetParam().modes) {
    SCOPED_TRACE(mode);
    // A focused button hidden by the result must not hand the focus to the name box.
    QWidget& button = Find("btn_rec");
    if (button.isVisible())
      button.setFocus();
    w.GameOver(mode);
    EXPECT_EQ(WinOnlyShown(*this), mode == 1);
    EXPECT_EQ(Text("lbl_9"), mode == 1 ? "Вы победили!!!" : "Вы проиграли...");
    EXPECT_TRUE(Text("lbl_8").startsWith(mode == 1 ? kWon : kLost));
    EXPECT_FALSE(name.hasFocus());
    EXPECT_TRUE(name.selectedText().isEmpty());
    EXPECT_TRUE(Find(mode == 1 ? "btn_rec" : "btn_cls_1").hasFocus());
    bool reached = false;
    for (int press = 0; press < 4; ++press) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      reached = reached || name.hasFocus();
      EXPECT_FALSE(Find("btn_cls_1").hasFocus() && mode == 1) << "it lies beneath btn_rec";
    }
    EXPECT_EQ(reached, mode == 1);
    EXPECT_EQ(name.text(), "Вася");
  }
}

INSTANTIATE_TEST_SUITE_P(Sequences, ResultSequenceTest,
                         ::testing::Values(Outcomes{"LossAfterWin", {1, 0, 1}},
                                           Outcomes{"WinAfterLoss", {0, 1, 0}}),
                         [](const auto& info) { return info.param.name; });

struct NameCase {
  const char* what;
  QString pasted;
  QString kept;
};

class NameBoxTest : public WindowTest, public ::testing::WithParamInterface<NameCase> {};

// The store reads back at most 254 code units; a longer name would come back empty.
TEST_P(NameBoxTest, PasteIsCutToWhatTheStoreKeeps) {
  Open();
  auto& name = Find<QLineEdit>("thename");
  name.clear();
  name.insert(GetParam().pasted);
  EXPECT_EQ(name.text(), GetParam().kept);
  EXPECT_LE(name.text().size(), kMaxValueLength);
}

const QString kEmoji = QString::fromUtf8("\U0001F600");

INSTANTIATE_TEST_SUITE_P(
    Pastes, NameBoxTest,
    ::testing::Values(NameCase{"Short", QStringLiteral("Петя"), QStringLiteral("Петя")},
                      NameCase{"Exact", QString(254, u'ж'), QString(254, u'ж')},
                      NameCase{"Longer", QString(300, u'x'), QString(254, u'x')},
                      NameCase{"PairAtTheEdge", QString(253, u'a') + kEmoji, QString(253, u'a')},
                      NameCase{"PairInside", QString(252, u'a') + kEmoji + QStringLiteral("bc"),
                               QString(252, u'a') + kEmoji}),
    [](const auto& info) { return info.param.what; });

using RecordsAfterWinTest = WindowTest;

TEST_F(RecordsAfterWinTest, WinningTimeEntersAndBlinksUntilCloseDeals) {
  MainWindow& w = Open();
  DealFromAbout();
  Tick("timer", 150);
  WinGame();
  const QString winner(254, u'Ж');
  Find<QLineEdit>("thename").setText(winner + QStringLiteral("overflow"));
  Click("btn_rec");

  EXPECT_TRUE(Shown("records_box"));
  EXPECT_TRUE(Shown("result_box"));
  const QObjectList& order = w.centralWidget()->children();
  EXPECT_GT(order.indexOf(&Find("records_box")), order.indexOf(&Find("result_box")));
  EXPECT_EQ(Text("rec_n_0"), winner);
  EXPECT_EQ(Text("rec_s_0"), "150");
  EXPECT_EQ(Text("rec_s_1"), "200");
  EXPECT_EQ(Text("rec_s_9"), "400");
  EXPECT_EQ(Stored("SName0"), winner) << "the whole name comes back from the store";
  EXPECT_EQ(Stored("SScore9"), "400");
  EXPECT_EQ(Find("Shape2").y(), 40);
  EXPECT_EQ(MenusEnabled(), (std::array{false, false, false}));
  EXPECT_FALSE(Timer("timer").Enabled());

  // Hidden for the first 500 ms, then shown and hidden in turn.
  EXPECT_FALSE(Shown("Shape2"));
  for (const bool shown : {true, false, true, false, true}) {
    Tick("blinking");
    EXPECT_EQ(Shown("Shape2"), shown);
  }

  Click("btn_cls_3");
  EXPECT_FALSE(Shown("records_box"));
  EXPECT_FALSE(Shown("result_box"));
  EXPECT_FALSE(Shown("Shape2"));
  EXPECT_FALSE(Timer("blinking").Enabled());
  EXPECT_TRUE(Timer("starting").Enabled()) << "the next game is dealt";
  EXPECT_EQ(game().state().elapsed, 0);
}

TEST_F(RecordsAfterWinTest, TimeOutsideTheTableUncoversPlayAgain) {
  for (int row = 0; row < kRecordRows; ++row) {
    Store(QStringLiteral("SScore%1").arg(row).toUtf8().constData(), QStringLiteral("0"));
  }
  Open();
  DealFromAbout();
  WinGame();
  ASSERT_EQ(game().state().elapsed, 0);
  Click("btn_rec");
  EXPECT_FALSE(Shown("records_box"));
  EXPECT_TRUE(Shown("result_box"));
  EXPECT_FALSE(Shown("btn_rec"));
  EXPECT_TRUE(Shown("btn_cls_1"));
  EXPECT_EQ(Stored("SName0"), "Тим Верес");

  Click("btn_cls_1");
  EXPECT_FALSE(Shown("result_box"));
  EXPECT_TRUE(Timer("starting").Enabled());
  RunSweep("starting");
  EXPECT_EQ(MenusEnabled(), (std::array{true, true, true}));
}

// A game won in 150 s, and a mouse button pressed on "Рекорды" through the window and held.
class HeldRecordsButtonTest : public WindowTest {
 protected:
  // Where the button lies in the window.
  QPoint WinAndHoldRecords(Qt::MouseButton held) {
    MainWindow& w = Open();
    DealFromAbout();
    Tick("timer", 150);
    WinGame();
    auto& records = Find<xpcmdbutton>("btn_rec");
    const QPoint place = records.mapTo(&w, records.rect().center());
    QTest::mousePress(w.windowHandle(), held, {}, place);
    return place;
  }
};

// The keys play on while the button is held: the time misses the table, "Играть заного" deals.
// The toolkit keeps handing the mouse to the hidden button: neither the held left button let go
// at its place nor, with the right one held, a left click there may enter the new game's time
// into the table.
TEST_F(HeldRecordsButtonTest, HiddenMeanwhileItEntersNothing) {
  for (const Qt::MouseButton held : {Qt::LeftButton, Qt::RightButton}) {
    SCOPED_TRACE(held == Qt::LeftButton ? "left held" : "right held");
    for (int row = 0; row < kRecordRows; ++row) {
      Store(QStringLiteral("SScore%1").arg(row).toUtf8().constData(), QStringLiteral("100"));
    }
    const QPoint place = WinAndHoldRecords(held);
    Find<xpcmdbutton>("btn_rec").Press();
    ASSERT_FALSE(Shown("btn_rec"));
    Find<xpcmdbutton>("btn_cls_1").Press();
    ASSERT_FALSE(Shown("result_box"));
    Tick("timer", 20);
    QWindow* handle = window().windowHandle();
    if (held != Qt::LeftButton)
      QTest::mouseClick(handle, Qt::LeftButton, {}, place);
    QTest::mouseRelease(handle, held, {}, place);

    EXPECT_FALSE(Shown("records_box"));
    EXPECT_EQ(Stored("SScore0"), "100");
    EXPECT_EQ(Text("rec_s_0"), "100");
    EXPECT_TRUE(Timer("starting").Enabled());
  }
}

// Space on the focused button while the mouse is held on it: the time enters the table once.
TEST_F(HeldRecordsButtonTest, KeyMeanwhileEntersTheTimeOnce) {
  const QPoint place = WinAndHoldRecords(Qt::LeftButton);
  Find<xpcmdbutton>("btn_rec").Press();
  QTest::mouseRelease(window().windowHandle(), Qt::LeftButton, {}, place);
  EXPECT_EQ(Text("rec_s_0"), "150");
  EXPECT_EQ(Text("rec_s_1"), "200");
  EXPECT_EQ(Stored("SScore1"), "200");
}

}  // namespace
}  // namespace twinlark::testing
