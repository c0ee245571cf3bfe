/*
 * Checks the words a player sees on menus, buttons, labels and the window title, and that captions
 * fit the space they have. Tests drive a window over a fresh store with clicks and hand-ticked
 * timers, and compare its texts with literal English. A panel need not be showing, since elements
 * are found by name whether visible or not. A setting is stored before the window opens, and
 * clicks on a heading change its text for the rest of that test.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QRect>
#include <QString>
#include <QStringList>
#include <vector>

#include "assets/face_names.h"
#include "tests/support/window_fixture.h"
#include "window/widgets/game_label.h"
#include "xpcmdbutton/xpcmdbutton.h"

// The game under an English desktop (the test runs with LC_ALL=en_US.UTF-8, and its main loads
// the catalogue the game would choose).
namespace twinlark::testing {
namespace {

// In the minutes test, element holds the digit to type instead of an object name.
struct Expected {
  const char* element;
  const char* text;
};

class EnglishTest : public WindowTest {
 protected:
  QString Caption(const QString& button) const { return Find<xpcmdbutton>(button).Caption(); }

  // The label's caption, wrapped at its width as drawn, neither wider nor taller than the label.
  void ExpectFits(const QString& name) const {
    // The height of 10'000 leaves wrapping ample room, so the result is the height the text needs.
    // Wrapping breaks only between words, so a single word too long for the label shows up as
    // excess width.
    const auto& label = Find<QLabel>(name);
    const QRect drawn = QFontMetrics(label.font())
                            .boundingRect(QRect(0, 0, label.width(), 10'000),
                                          int(label.alignment()) | Qt::TextWordWrap,
                                          GameLabel::ShownText(label.text()));
    EXPECT_LE(drawn.width(), label.width())
        << name.toStdString() << ": " << label.text().toStdString();
    EXPECT_LE(drawn.height(), label.height())
        << name.toStdString() << ": " << label.text().toStdString();
  }
  // Measured as a single line: a button 90 wide leaves 84 for its caption.
  void ExpectButtonFits(const QString& name) const {
    const auto& button = Find<xpcmdbutton>(name);
    // The face's border and a pixel of air on each side.
    EXPECT_LE(QFontMetrics(button.font()).horizontalAdvance(button.Caption()), button.width() - 6)
        << name.toStdString() << ": " << button.Caption().toStdString();
  }
  // Gives clicks + 1 captions, the first read before any click, so a cycle of seven texts needs 7
  // clicks to show its start again. The heading stays where the last click left it.
  QStringList ClickThrough(const QString& heading, int clicks) const {
    QStringList captions{Text(heading)};
    for (int i = 0; i < clicks; ++i) {
      Click(heading);
      captions << Text(heading);
    }
    return captions;
  }
};

TEST_F(EnglishTest, MenusButtonsAndCaptionsOfEveryPanel) {
  Open();
  const Expected menus[] = {
      {"NewG", "New Game"}, {"Options", "Options"}, {"Records", "Records"}, {"ExitGame", "Quit"}};
  for (const Expected& menu : menus)
    EXPECT_EQ(Find<QAction>(menu.element).text(), menu.text) << menu.element;
  const Expected buttons[] = {{"btn_cls_0", "Play >"},
                              {"btn_cls_1", "Play again"},
                              {"btn_cls_2", "Close and save"},
                              {"btn_cls_3", "Close"},
                              {"btn_rec", "Records"}};
  for (const Expected& button : buttons)
    EXPECT_EQ(Caption(button.element), button.text) << button.element;
  const Expected labels[] = {
      {"lbl_0", "Kestavon Twinlark"},
      {"lbl_1",
       "A wonderful game to train your memory: open two cells that show the same picture. Switch "
       "your memory on, remember the pictures and off you go!!!"},
      {"lbl_2", "© Kestavon Studio, 2026"},
      {"lbl_3", "www.example.org/twinlark"},
      {"lbl_4", "Come and visit my website:"},
      {"lbl_5", "Enter your name:"},
      {"lbl_6", "Play against the clock:"},
      {"lbl_7", "minutes"},
      {"lbl_9", "You won!!!"},
      {"lbl_11", "Cell style:"},
      {"lbl_12", "Game parameters"},
      {"lbl_16", "Best of the best"},
  };
  for (const Expected& label : labels)
    EXPECT_EQ(Text(label.element), QString::fromUtf8(label.text)) << label.element;
  EXPECT_EQ(Find<QLineEdit>("thename").text(), "Me");
  EXPECT_EQ(window().windowTitle(), "Kestavon Twinlark");
}

// Each cycle leads through distinct English texts back to where it began: two texts translated
// alike would cut a cycle short.
TEST_F(EnglishTest, EveryHeadingsCycleTurnsThroughItsEnglishTexts) {
  Open();
  EXPECT_EQ(ClickThrough("lbl_0", 7),
            (QStringList{"Kestavon Twinlark", "About Twinlark", "Welcome!!!", "Hi there...",
                         "Hello, wanderer!", "Greetings!!!", "Let the game begin...",
                         "Kestavon Twinlark"}));
  // Here the opening text is not part of the cycle: the third click gives Game setup and the
  // fourth Game settings, so five clicks end on Game options for the second time.
  EXPECT_EQ(ClickThrough("lbl_12", 5),
            (QStringList{"Game parameters", "Game settings", "Game options", "Game setup",
                         "Game settings", "Game options"}));
  EXPECT_EQ(ClickThrough("lbl_16", 7),
            (QStringList{"Best of the best", "The very best", "Record holders", "High scores",
                         "Records", "Champions", "Top players", "Best of the best"}));
  // No game has ended yet, and the heading turns through its winning texts; a loss brings another
  // set.
  EXPECT_EQ(ClickThrough("lbl_9", 3),
            (QStringList{"You won!!!", "Winner!!!", "Congratulations!!!", "You won!!!"}));
}

TEST_F(EnglishTest, WinAndLossAreToldInEnglish) {
  Store("Time", QStringLiteral("60"));
  Open();
  DealFromAbout();
  // One tick past the 60-second limit; four clicks then turn through the four losing texts.
  Tick("timer", 61);
  EXPECT_EQ(ClickThrough("lbl_9", 4), (QStringList{"You lost...", "Game lost...", "Time's up!!!",
                                                   "Try to win!!!", "You lost..."}));
  EXPECT_EQ(Text("lbl_8"),
            "Sorry, you did not make it within the time limit!\rYou can remove the limit in the "
            "Options menu, or try to play faster, remembering the pictures better.");
  ExpectFits("lbl_8");
}

TEST_F(EnglishTest, WinTellsTheTimeInOneSentence) {
  Open();
  DealFromAbout();
  // No limit is stored, so 95 ticks lose nothing, and WinGame leaves this clock alone: the
  // sentence must say 95.
  Tick("timer", 95);
  WinGame();
  EXPECT_EQ(Text("lbl_9"), "You won!!!");
  EXPECT_EQ(Text("lbl_8"),
            "Congratulations! You have finished the game and opened every cell!\rYour time: 95!");
  ExpectFits("lbl_8");
  ExpectFits("lbl_5");
}

TEST_F(EnglishTest, EveryCaptionFitsItsLabel) {
  Open();
  // These are lbl_0 to lbl_12 as the window opens; lbl_16 follows with the headings. A name that
  // is not found ends the whole run through qFatal.
  for (int i = 0; i < 13; ++i)
    ExpectFits(QStringLiteral("lbl_%1").arg(i));
  for (const char* heading : {"lbl_0", "lbl_9", "lbl_12", "lbl_16"}) {
    // The longest cycle has seven texts, so eight clicks go all the way round; lbl_9 has only its
    // winning texts here.
    for (int i = 0; i < 8; ++i) {
      Click(heading);
      ExpectFits(heading);
    }
  }
  for (int k = 0; k < 4; ++k)
    ExpectButtonFits(QStringLiteral("btn_cls_%1").arg(k));
  ExpectButtonFits("btn_rec");
  // All four commands on the bar, none pushed into an extension menu.
  QMenuBar* bar = window().menuBar();
  const QRect last = bar->actionGeometry(&Find<QAction>("ExitGame"));
  EXPECT_TRUE(last.isValid());
  EXPECT_LE(last.right(), bar->width());
}

// The unit follows the stored limit and then every digit typed in the box.
TEST_F(EnglishTest, MinutesUnitTakesTheFormOfItsNumber) {
  // 60 seconds are one minute, hence the singular before anything is typed.
  Store("Time", QStringLiteral("60"));
  Open();
  EXPECT_EQ(Text("lbl_7"), "minute");
  window().OptionsClick();
  auto& box = Find<QLineEdit>("op_ttime");
  const Expected typed[] = {{"1", "minute"}, {"0", "minutes"}, {"2", "minutes"}, {"1", "minute"}};
  for (const Expected& digit : typed) {
    // Each digit replaces the box's content: 0 after 1 reads 0, not 10, and takes the plural.
    QTest::keyClick(&box, digit.element[0]);
    EXPECT_EQ(box.text(), digit.element);
    EXPECT_EQ(Text("lbl_7"), digit.text) << digit.element;
  }
}

// Opens no window: the names need only the catalogue that main loaded.
TEST_F(EnglishTest, PicturesAreNamedInEnglish) {
  EXPECT_EQ(artwork::FaceName(1), "frame");
  EXPECT_EQ(artwork::FaceName(16), "key");
  EXPECT_EQ(artwork::FaceName(28), "lark");
  QStringList names;
  for (int pair = 1; pair <= 28; ++pair)
    names << artwork::FaceName(pair);
  // Two names alike would leave fewer than 28, and a listener could not tell those pairs apart.
  names.removeDuplicates();
  EXPECT_EQ(names.size(), 28);
}

}  // namespace
}  // namespace twinlark::testing
