/*
 * Checks the main window from outside, through the widgets a player would see. A test puts
 * settings in the store if it needs them, calls Open, then finds widgets by object name and
 * compares their visibility, text, geometry, stacking or pixels. Tests about the moments before
 * the first frame build a MainWindow directly instead, so they can look at it between
 * construction, show and the event loop. Widget names are therefore part of the contract: renaming
 * one in the window breaks lookups here.
 */
#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <QToolButton>

#include "assets/artwork.h"
#include "tests/support/idle_loop.h"
#include "tests/support/window_fixture.h"
#include "window/panels/status_bar.h"
#include "window/widgets/elided_label.h"
#include "window/widgets/game_label.h"

namespace twinlark::testing {
namespace {

using StartTest = WindowTest;

TEST_F(StartTest, OpensOnTheAboutPanelWithOnlyExitUsable) {
  Open();
  EXPECT_TRUE(Shown("about_box"));
  for (const char* panel : {"result_box", "param_box", "records_box"}) {
    EXPECT_FALSE(Shown(panel)) << panel;
  }
  // These three flags leave out the exit command, which has its own check on the next line.
  EXPECT_EQ(MenusEnabled(), (std::array{false, false, false}));
  EXPECT_TRUE(MenuEnabled("ExitGame"));
  EXPECT_EQ(Text("thetime"), "");
  // The bar starts full: 225 pixels is the whole width of Shape1 behind it.
  EXPECT_EQ(Find("progress").geometry(), QRect(0, 0, 225, 17));
  for (int16_t cell = 1; cell <= kCells; ++cell) {
    EXPECT_FALSE(Shown(QStringLiteral("img_cc_%1").arg(cell))) << cell;
    EXPECT_FALSE(Shown(QStringLiteral("img_co_%1").arg(cell))) << cell;
  }
  for (const char* timer : {"timer", "wait", "starting", "finishing"}) {
    EXPECT_FALSE(Timer(timer).Enabled()) << timer;
  }
  EXPECT_FALSE(game().gameRunning());
  // The records highlight starts switched on; the first close of a panel ends it.
  EXPECT_TRUE(Timer("blinking").Enabled());
  EXPECT_TRUE(Shown("Shape2"));
}

TEST_F(StartTest, TimersHaveTheGamesPeriods) {
  Open();
  const std::pair<const char*, int> periods[] = {
      {"timer", 1000}, {"wait", 1000}, {"starting", 10}, {"finishing", 10}, {"blinking", 500}};
  for (const auto& [name, ms] : periods)
    EXPECT_EQ(Timer(name).intervalMs(), ms) << name;
}

// The Store calls must come before Open, since the window has to pick the values up while it is
// being set up. The name holds a tag on purpose: it must reach both the label and the record table
// unaltered.
TEST_F(StartTest, ReadsTheStoredSettingsAndRecordsBeforeItIsShown) {
  Store("Time", QStringLiteral("300"));
  Store("CellShell", QStringLiteral("1"));
  Store("SName3", QStringLiteral("Петя <b>"));
  Store("SScore3", QStringLiteral("260"));
  Open();
  EXPECT_EQ(game().timeLimit(), 300);
  EXPECT_EQ(game().cellShell(), 1);
  EXPECT_EQ(Text("rec_n_3"), "Петя <b>");
  EXPECT_EQ(Text("rec_s_3"), "260");
  EXPECT_EQ(window().records().records()[3].name, "Петя <b>");
}

// Looks at the first name and the last score, the two ends of the ten-row table.
TEST_F(StartTest, FirstStartSeedsTheDefaultRecords) {
  Open();
  EXPECT_EQ(Stored("SName0"), "Тим Верес");
  EXPECT_EQ(Stored("SScore9"), "450");
}

// The window comes on screen first; the default table and the window icon follow its first
// frame, once, and a window gone before that frame leaves nothing behind to run.
TEST_F(StartTest, FirstStartStoresItsTableAfterTheFirstFrame) {
  {
    // Built by hand rather than with Open, because the next two checks need the window before it
    // has been shown.
    MainWindow w(
        timers_, [] {}, [](const QUrl&) { return true; });
    EXPECT_EQ(Stored("SName0"), "");
    EXPECT_TRUE(w.windowIcon().isNull());
    w.show();
    ASSERT_TRUE(WaitForFirstFrame(w));
    EXPECT_EQ(Stored("SName0"), "Тим Верес");

    // Overwriting the first name makes a repeated store visible: if a later frame seeded the table
    // again, the default name would come back.
    Store("SName0", QStringLiteral("Другой"));
    // repaint() paints at once, and the idle loop then runs whatever that second frame may have
    // queued.
    w.repaint();
    ASSERT_TRUE(ProcessUntilIdle());
    EXPECT_EQ(Stored("SName0"), "Другой") << "a later frame stored the table again";
  }
  Store("SName0", QString());
  {
    // This window is destroyed at the closing brace, before control returns to the event loop.
    // Work it had queued for its first frame must go with it; otherwise the idle run below would
    // execute it for a window that no longer exists.
    MainWindow gone(
        timers_, [] {}, [](const QUrl&) { return true; });
    gone.show();
  }
  ASSERT_TRUE(ProcessUntilIdle());
  EXPECT_EQ(Stored("SName0"), "");
}

// The covers' pictures follow the first frame too; a deal or the options panel before it still
// finds them: the board's covers, and the three previews, show their style's normal cover.
TEST_F(StartTest, CoversAskedForBeforeTheFirstFrameHaveTheirPictures) {
  // Each path gets a fresh window that is never shown, so the deal or the options panel is the
  // first thing to need the pictures. With one shared window, the first path could load them for
  // the second.
  for (const bool deal : {true, false}) {
    MainWindow w(
        timers_, [] {}, [](const QUrl&) { return true; });
    deal ? w.NewGClick() : w.OptionsClick();
    // The expected artwork is requested at the window's own ratio, because pictures made for
    // another pixel density would differ in size and pixels.
    const qreal ratio = w.pictureRatio();
    if (deal) {
      const QImage normal = artwork::Cover(w.game().cellShell(), false, ratio).toImage();
      for (int cell = 1; cell <= kCells; ++cell) {
        auto* cover = w.findChild<QLabel*>(QStringLiteral("img_cc_%1").arg(cell));
        EXPECT_EQ(cover->pixmap().toImage(), normal) << cell;
      }
    } else {
      for (int style = 0; style < 3; ++style) {
        auto* preview = w.findChild<QLabel*>(QStringLiteral("cell_%1").arg(style));
        EXPECT_EQ(preview->pixmap().toImage(), artwork::Cover(style, false, ratio).toImage())
            << style;
      }
    }
  }
}

// Counts the paints each widget of the application gets.
class PaintCounter : public QObject {
 public:
  // A filter on the application object sees events before their receivers do, so one counter
  // covers the whole widget tree without touching the widgets.
  PaintCounter() { QCoreApplication::instance()->installEventFilter(this); }
  // Unhooks before the members are destroyed, so no later paint can reach a dead hash.
  ~PaintCounter() override { QCoreApplication::instance()->removeEventFilter(this); }
  // A widget that was never painted has no entry and reads as 0.
  int operator[](const QObject* widget) const { return paints_.value(widget); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint)
      ++paints_[watched];
    // Returning false passes the event on. Returning true would swallow the paints being counted.
    return false;
  }

 private:
  QHash<const QObject*, int> paints_;
};

// The first frame is the only one of the about panel until the player acts: what follows it
// (the cells coming on screen, the covers' pictures, the icon) paints it no second time.
TEST_F(StartTest, FirstFrameIsPaintedOnce) {
  // Must exist before Open, or the first paints would go uncounted.
  const PaintCounter paints;
  Open();
  for (const char* name :
       {"about_box", "icon_0", "lbl_0", "lbl_1", "lbl_2", "lbl_3", "lbl_4", "status", "thetime"})
    EXPECT_EQ(paints[&Find(QString::fromLatin1(name))], 1) << name;
}

using FrameTest = WindowTest;

TEST_F(FrameTest, FixedWindowWithOnlyTheCloseBoxCentredOnTheScreen) {
  MainWindow& w = Open();
  const Qt::WindowFlags flags = w.windowFlags();
  // The type bits are compared as a whole, not tested as a flag, because dialogs and tool windows
  // also contain the Qt::Window bit.
  EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::Window);
  for (const Qt::WindowType hint :
       {Qt::CustomizeWindowHint, Qt::WindowTitleHint, Qt::WindowCloseButtonHint}) {
    EXPECT_TRUE(flags.testFlag(hint)) << hint;
  }
  for (const Qt::WindowType hint : {Qt::WindowMinimizeButtonHint, Qt::WindowMaximizeButtonHint,
                                    Qt::WindowFullscreenButtonHint}) {
    EXPECT_FALSE(flags.testFlag(hint)) << hint;
  }
  // Equal minimum and maximum sizes are what keep the player from resizing the window.
  EXPECT_EQ(w.minimumSize(), w.maximumSize());
  EXPECT_EQ(w.windowTitle(), "Kestavon Twinlark");
  EXPECT_FALSE(w.windowIcon().isNull());
  EXPECT_EQ(w.objectName(), "main");
  const QRect available = w.screen()->availableGeometry();
  // Two pixels of slack, summed over both axes, absorb the rounding when odd sizes are halved.
  EXPECT_LE((w.geometry().center() - available.center()).manhattanLength(), 2);
}

TEST_F(FrameTest, ClientAreaLiesBelowTheMenuBarAtItsFullSize) {
  MainWindow& w = Open();
  QWidget* client = w.centralWidget();
  EXPECT_EQ(client->size(), QSize(257, 242));
  // QRect::bottom() is the last row inside the rectangle, so the next free row is one further.
  EXPECT_EQ(client->y(), w.menuBar()->geometry().bottom() + 1);
  EXPECT_EQ(w.height(), w.menuBar()->height() + 242);
  EXPECT_EQ(client->palette().color(QPalette::Window), QColor(0x80, 0x80, 0x80));
  // Board and status strip fill the client area exactly: 225 + 17 = 242 rows.
  EXPECT_EQ(Find("board").geometry(), QRect(0, 0, 257, 225));
  EXPECT_EQ(Find("status").geometry(), QRect(0, 225, 257, 17));
  EXPECT_EQ(w.findChild<QStatusBar*>(), nullptr) << "no size grip, no height of its own";
  // The clock runs to the right edge, 224 + 33 = 257, and shares column 224 with the last column
  // of Shape1.
  EXPECT_EQ(Find("thetime").geometry(), QRect(224, 0, 33, 17));
  EXPECT_EQ(Find("Shape1").geometry(), QRect(0, 0, 225, 17));
}

TEST_F(FrameTest, MenuBarHoldsFourCommandsThatAllFitWithoutOverflow) {
  MainWindow& w = Open();
  QMenuBar* bar = w.menuBar();
  // A native menu bar can live outside the window, and then the bar's height and the action places
  // measured here would mean nothing.
  EXPECT_FALSE(bar->isNativeMenuBar());
  const QList<QAction*> actions = bar->actions();
  ASSERT_EQ(actions.size(), 4);
  const std::pair<const char*, const char*> commands[] = {
      {"NewG", "Новая игра"}, {"Options", "Опции"}, {"Records", "Рекорды"}, {"ExitGame", "Выход"}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(actions[i]->objectName(), commands[i].first);
    EXPECT_EQ(actions[i]->text(), QString::fromUtf8(commands[i].second));
    EXPECT_EQ(actions[i]->menu(), nullptr) << "no drop-down";
    const QRect place = bar->actionGeometry(actions[i]);
    EXPECT_FALSE(place.isEmpty()) << commands[i].first;
    EXPECT_LE(place.right(), bar->width() - 1) << commands[i].first;
  }
  // What does not fit goes into a "»" drop-down, which must not appear.
  auto* extension = bar->findChild<QToolButton*>(QStringLiteral("qt_menubar_ext_button"));
  ASSERT_NE(extension, nullptr);
  EXPECT_TRUE(extension->isHidden());
}

TEST_F(FrameTest, PanelsStackFrontToBackOverTheBoard) {
  MainWindow& w = Open();
  const QObjectList& order = w.centralWidget()->children();
  const auto depth = [&](const char* name) { return order.indexOf(&Find(name)); };
  // Later children lie in front.
  EXPECT_GT(depth("records_box"), depth("status"));
  EXPECT_GT(depth("status"), depth("param_box"));
  EXPECT_GT(depth("param_box"), depth("result_box"));
  EXPECT_GT(depth("result_box"), depth("about_box"));
  EXPECT_GT(depth("about_box"), depth("board"));
  for (const char* panel : {"about_box", "result_box", "param_box", "records_box"}) {
    EXPECT_EQ(Find(panel).geometry(), QRect(0, 0, 257, 225)) << panel;
  }
  // Every cover lies in front of every face.
  const QObjectList& cells = Find("img_cc_1").parent()->children();
  EXPECT_GT(cells.indexOf(&Find("img_cc_1")), cells.indexOf(&Find("img_co_56")));
  // Cells count from 1 along rows of eight, 32 pixels apart. Cell 10 is column 1, row 1, so it
  // starts at (32, 32); cell 56 is column 7, row 6, so it starts at (224, 192). Its face is 33
  // pixels each way and ends flush with the board at 257 by 225.
  EXPECT_EQ(Find("img_cc_10").geometry(), QRect(32, 32, 32, 32));
  EXPECT_EQ(Find("img_co_56").geometry(), QRect(224, 192, 33, 33));
}

TEST_F(FrameTest, PanelBackgroundIsDrawnUnscaledAndClipped) {
  Open();
  QWidget& about = Find("about_box");
  // grab() draws child widgets too, so the sampled points have to lie clear of them. They sit near
  // opposite corners, where a stretched picture would be displaced.
  const QImage shown = about.grab().toImage();
  const QImage picture = artwork::Background(about.devicePixelRatioF()).toImage();
  // A corner of the panel that no element covers shows the picture's own pixel.
  EXPECT_EQ(shown.pixelColor(4, 215), picture.pixelColor(4, 215));
  EXPECT_EQ(shown.pixelColor(250, 4), picture.pixelColor(250, 4));
}

// One width in form units and the pixel width the bar must end up with.
struct ProgressCase {
  int16_t units;
  int pixels;
};

class ProgressWidthTest : public WindowTest, public ::testing::WithParamInterface<ProgressCase> {};

// Form units are 15 to a pixel and round to the nearest pixel.
TEST_P(ProgressWidthTest, UnitsRoundToTheNearestPixel) {
  MainWindow& w = Open();
  EXPECT_EQ(w.FullWidth(), 3375);
  w.SetProgressWidth(GetParam().units);
  EXPECT_EQ(Find("progress").width(), GetParam().pixels);
  EXPECT_EQ(Find("progress").x(), 0);
}

// The first four are 3375 / 15 = 225, 3342 / 15 = 222.8, 1688 / 15 = 112.5 and 68 / 15 = 4.5, the
// fractions going up. 7 and 8 straddle half a pixel, and a negative width gives an empty bar
// instead of a negative one.
INSTANTIATE_TEST_SUITE_P(Widths, ProgressWidthTest,
                         ::testing::Values(ProgressCase{3375, 225}, ProgressCase{3342, 223},
                                           ProgressCase{1688, 113}, ProgressCase{68, 5},
                                           ProgressCase{7, 0}, ProgressCase{8, 1},
                                           ProgressCase{0, 0}, ProgressCase{-30, 0}));

using ClockBarTest = WindowTest;

TEST_F(ClockBarTest, TimedClockShrinksTheBarThroughTheWindow) {
  Store("Time", QStringLiteral("60"));
  Open();
  DealFromAbout();
  // Each pair is further ticks and the width after them, so the checks fall at 1, 30, 59 and 60
  // seconds. The widths are not strictly proportional: 225 * 59 / 60 would give 221 after the
  // first second, not 223.
  const std::pair<int, int> steps[] = {{1, 223}, {29, 113}, {29, 5}, {1, 0}};
  int elapsed = 0;
  for (const auto& [ticks, pixels] : steps) {
    Tick("timer", ticks);
    elapsed += ticks;
    EXPECT_EQ(Find("progress").width(), pixels) << elapsed;
    EXPECT_EQ(Text("thetime"), QString::number(60 - elapsed));
  }
}

using LabelTest = WindowTest;

TEST_F(LabelTest, EveryLabelShowsPlainTextAndWraps) {
  MainWindow& w = Open();
  const QList<QLabel*> labels = w.findChildren<QLabel*>();
  int captions = 0;
  for (QLabel* label : labels) {
    // Labels that only carry pictures, such as the covers, are plain QLabels; the cast gives null
    // for them and they are left out of the count.
    if (qobject_cast<GameLabel*>(label) == nullptr)
      continue;
    ++captions;
    EXPECT_EQ(label->textFormat(), Qt::PlainText) << label->objectName().toStdString();
    EXPECT_FALSE(label->openExternalLinks()) << label->objectName().toStdString();
    // The seconds and the records' names stay on one line.
    if (label->objectName() != "thetime" && qobject_cast<ElidedLabel*>(label) == nullptr) {
      EXPECT_TRUE(label->wordWrap()) << label->objectName().toStdString();
    }
  }
  // lbl(0..22), rec_n(0..9), rec_s(0..9), thetime.
  EXPECT_EQ(captions, 23 + 10 + 10 + 1);
  // The accessor and the object name must lead to the same widget, hence the comparison of
  // addresses.
  for (int i = 0; i <= 22; ++i) {
    EXPECT_EQ(&Find<QLabel>(QStringLiteral("lbl_%1").arg(i)), &w.lbl(static_cast<int16_t>(i)));
  }
}

// Expected state of one lbl_ label: its number, its rectangle within the parent panel, the panel's
// object name and its UTF-8 caption.
struct LabelPlace {
  int index;
  QRect place;
  const char* panel;
  const char* caption;
};

TEST_F(LabelTest, LabelsStandInTheirPanelsWithTheirFirstCaptions) {
  Open();
  const LabelPlace places[] = {
      {0, {56, 16, 193, 25}, "about_box", "Kestavon Twinlark"},
      {1,
       {56, 40, 193, 89},
       "about_box",
       "Замечательная игра для развития памяти: нужно отрыть два повторяющихся рисунка. "
       "Включайте память, запоминайте рисунки и вперед!!!"},
      {3, {56, 136, 200, 13}, "about_box", "www.example.org/twinlark"},
      {4, {56, 120, 201, 17}, "about_box", "Заходите также на мой сайт:"},
      {5, {56, 104, 201, 17}, "result_box", "Введите Ваше имя:"},
      {9, {56, 16, 193, 25}, "result_box", "Вы победили!!!"},
      {8, {56, 40, 193, 145}, "result_box", ""},
      {12, {56, 16, 193, 25}, "param_box", "Параметры игры"},
      {16, {56, 16, 193, 25}, "records_box", "Лучшие из лучших"},
      {15, {48, 40, 25, 17}, "records_box", "1."},
      {13, {48, 72, 24, 13}, "records_box", "3."},
      {18, {48, 136, 24, 13}, "records_box", "7."},
      {21, {48, 168, 24, 13}, "records_box", "9."},
      {22, {48, 184, 25, 17}, "records_box", "10."},
  };
  for (const LabelPlace& p : places) {
    QLabel& label = Find<QLabel>(QStringLiteral("lbl_%1").arg(p.index));
    EXPECT_EQ(label.geometry(), p.place) << p.index;
    EXPECT_EQ(label.parent()->objectName(), p.panel) << p.index;
    EXPECT_EQ(label.text(), QString::fromUtf8(p.caption)) << p.index;
  }
  EXPECT_TRUE(Find<QLabel>("lbl_0").font().bold());
  EXPECT_EQ(Find<QLabel>("lbl_0").font().pixelSize(), 16);
  EXPECT_TRUE(Find<QLabel>("lbl_22").alignment() & Qt::AlignRight);
  EXPECT_EQ(Find<QLabel>("lbl_3").palette().color(QPalette::WindowText), QColor(0, 0, 0xFF));
  EXPECT_TRUE(Find<QLabel>("lbl_3").font().underline());
}

// Draws a caption in a fresh label of fixed size, so two results differ only through their text.
// Without the fixed size, images could differ merely in their dimensions.
QImage Rendered(const QString& caption) {
  GameLabel label;
  label.resize(193, 60);
  label.setText(caption);
  return label.grab().toImage();
}

// The stored text keeps the carriage return while the drawing treats it as a newline. The last
// comparison rules out a return drawn as a space, which the equality before it would miss if
// newlines were drawn that way too.
TEST_F(LabelTest, CarriageReturnReadsBackAndShowsAsALineBreak) {
  GameLabel label;
  label.setText(QStringLiteral("один\rдва"));
  EXPECT_EQ(label.text(), QStringLiteral("один\rдва"));
  EXPECT_EQ(Rendered(QStringLiteral("один\rдва")), Rendered(QStringLiteral("один\nдва")));
  EXPECT_NE(Rendered(QStringLiteral("один\rдва")), Rendered(QStringLiteral("один два")));
}

TEST_F(LabelTest, MarkupIsShownAsWrittenAndLoadsNothing) {
  // Mixes a formatting tag, an image reference and a lone "<", so text that is parsed, stripped or
  // escaped on the way in would no longer read back equal.
  const QString markup = QStringLiteral("<b>жирно</b> <img src=\"/nonexistent.png\"> a<b");
  GameLabel label;
  label.setText(markup);
  EXPECT_EQ(label.text(), markup);
  EXPECT_EQ(label.textFormat(), Qt::PlainText);
  // Drawn as written, the markup is wider than its bold word alone.
  EXPECT_NE(Rendered(markup), Rendered(QStringLiteral("жирно")));
}

}  // namespace
}  // namespace twinlark::testing
