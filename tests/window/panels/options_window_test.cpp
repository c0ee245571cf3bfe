/*
 * Runs the options panel inside the whole window, together with the game, its clock and the stored
 * settings. Values put in the store before Open are read at start-up; edits in the panel reach the
 * game at once, yet get to the store only when the window closes. The timed tests also show that
 * the clock stands still while the panel is open and that a changed limit is judged at the next
 * tick.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>
#include <vector>

#include "tests/support/window_fixture.h"

namespace twinlark::testing {
namespace {

class OptionsWindowTest : public WindowTest {
 protected:
  // Looked up on each call, so the reference belongs to the window now open even after a test
  // calls Open again.
  QLineEdit& Box() const { return Find<QLineEdit>(QStringLiteral("op_ttime")); }
  void Type(char digit) const {
    const QString text(QChar::fromLatin1(digit));
    QKeyEvent press(QEvent::KeyPress, static_cast<Qt::Key>(digit), {}, text);
    QApplication::sendEvent(&Box(), &press);
  }
  QPoint Frame() const { return Find(QStringLiteral("cellselect")).pos(); }
};

// Start-up reads the stored limit and style, as numbers or nothing.
TEST_F(OptionsWindowTest, StartUpKeepsTheStoredLimitAndFramesTheStoredStyle) {
  // The first two fields are the stored texts, the rest is what start-up makes of them. A negative
  // limit such as -60 is kept, whereas a style outside 0 to 2 becomes 0.
  struct StoredCase {
    const char* time;
    const char* shell;
    int16_t limit;
    int16_t style;
    QPoint frame;
  };
  const StoredCase cases[] = {
      {"300", "1", 300, 1, {184, 56}}, {"", "", 0, 0, {56, 56}},
      {"90", "2", 90, 2, {120, 56}},   {"-60", "3", -60, 0, {56, 56}},
      {"540", "-1", 540, 0, {56, 56}},
  };
  for (const auto& c : cases) {
    // An empty value counts as nothing stored.
    Store("Time", QString::fromLatin1(c.time));
    Store("CellShell", QString::fromLatin1(c.shell));
    // Start-up reads the store, so both values must be in place before this call.
    Open();
    EXPECT_EQ(game().timeLimit(), c.limit) << c.time;
    EXPECT_EQ(game().cellShell(), c.style) << c.shell;
    EXPECT_EQ(Frame(), c.frame) << c.shell;
    window().close();
    EXPECT_EQ(Stored("Time"), QString::number(c.limit))
        << "the close box stores what start-up kept";
  }
}

// The minutes of every limit are the text's own test; here start-up writes them in the box.
TEST_F(OptionsWindowTest, StartUpWritesTheStoredLimitInMinutes) {
  Store("Time", QStringLiteral("90"));
  Open();
  EXPECT_EQ(Box().text(), u"1.5");
}

TEST_F(OptionsWindowTest, PanelHoldsItsElementsFrontToBack) {
  Open();
  const std::vector<const char*> order = {"op_ttime", "btn_cls_2", "lbl_7",     "lbl_6",
                                          "cell_2",   "cell_1",    "cell_0",    "icon_2",
                                          "lbl_12",   "lbl_11",    "cellselect"};
  QWidget& panel = Find(QStringLiteral("param_box"));
  QStringList frontToBack;
  // Qt lists children from back to front, the later ones drawn on top; prepending turns that into
  // front to back. Children that aren't widgets are skipped.
  for (QObject* child : panel.children()) {
    if (child->isWidgetType())
      frontToBack.prepend(child->objectName());
  }
  QStringList expected;
  for (const char* name : order)
    expected << QString::fromLatin1(name);
  EXPECT_EQ(frontToBack, expected);
  EXPECT_EQ(Text(QStringLiteral("lbl_7")), u"минут");
  EXPECT_EQ(Text(QStringLiteral("lbl_6")), u"Играть на время:");
  EXPECT_EQ(Text(QStringLiteral("lbl_11")), u"Вид ячейки:");
  EXPECT_EQ(Find<QLabel>(QStringLiteral("cell_0")).x(), 64);
  EXPECT_EQ(Find<QLabel>(QStringLiteral("cell_2")).x(), 128);
  EXPECT_EQ(Find<QLabel>(QStringLiteral("cell_1")).x(), 192);
}

TEST_F(OptionsWindowTest, ChangesAreInForceAtOnceAndStoredByTheCloseBox) {
  Open();
  DealFromAbout();
  ClickMenu(QStringLiteral("Options"));
  ASSERT_TRUE(Shown(QStringLiteral("param_box")));
  Click(QStringLiteral("cell_2"));
  EXPECT_EQ(game().cellShell(), 2);
  EXPECT_EQ(Frame(), QPoint(120, 56));
  Type('4');
  EXPECT_EQ(game().timeLimit(), 240);
  // This button closes just the panel; the settings are written by window().close() below.
  Click(QStringLiteral("btn_cls_2"));
  EXPECT_EQ(Stored("Time"), QString()) << "closing the panel stores nothing";
  window().close();
  EXPECT_EQ(Stored("Time"), u"240");
  EXPECT_EQ(Stored("CellShell"), u"2");
}

TEST_F(OptionsWindowTest, LimitLoweredDuringAPausedGameLosesAtTheFirstTickAfterClosing) {
  Store("Time", QStringLiteral("300"));
  Open();
  DealFromAbout();
  // 200 is under the old limit of 300 but over the new one of 120, so the game runs on here and is
  // lost only through the change.
  Tick("timer", 200);
  ASSERT_EQ(game().state().elapsed, 200);
  ClickMenu(QStringLiteral("Options"));
  Type('2');
  EXPECT_EQ(game().timeLimit(), 120);
  Tick("timer", 5);
  EXPECT_EQ(game().state().elapsed, 200) << "the clock stands behind the panel";
  EXPECT_TRUE(game().gameRunning());
  // Neither the edit nor closing the panel ends the game; the limit is compared on a tick, so the
  // loss comes with the next one.
  Click(QStringLiteral("btn_cls_2"));
  EXPECT_TRUE(game().gameRunning());
  Tick("timer");
  EXPECT_FALSE(game().gameRunning());
  EXPECT_TRUE(Shown(QStringLiteral("result_box")));
  EXPECT_EQ(Text(QStringLiteral("lbl_9")), u"Вы проиграли...");
}

TEST_F(OptionsWindowTest, LimitRaisedDuringAPausedGamePlaysOn) {
  Store("Time", QStringLiteral("60"));
  Open();
  DealFromAbout();
  // Reaching the limit of 60 exactly does not lose yet; the tick after it would. Typing 0 removes
  // the limit first, so that tick just moves the clock to 61.
  Tick("timer", 60);
  ClickMenu(QStringLiteral("Options"));
  Type('0');
  Click(QStringLiteral("btn_cls_2"));
  Tick("timer");
  EXPECT_TRUE(game().gameRunning());
  EXPECT_EQ(Text(QStringLiteral("thetime")), u"61") << "without a limit the clock counts up";
}

}  // namespace
}  // namespace twinlark::testing
