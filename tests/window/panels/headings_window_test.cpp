/*
 * Checks the headings inside the real window: which caption each starts with, when it is reset and
 * when it is kept. The tests open the window, reach a panel through a deal, a menu or a finished
 * game, click labels by object name and compare their texts. A panel has to be closed before the
 * next menu is used, because menus are disabled while one is shown.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QStringList>
#include <vector>

#include "tests/support/window_fixture.h"

namespace twinlark::testing {
namespace {

class HeadingsWindowTest : public WindowTest {
 protected:
  // The captions after each of n clicks on the label.
  QStringList ClickCaptions(const QString& label, int n) const {
    QStringList captions;
    for (int i = 0; i < n; ++i) {
      Click(label);
      captions << Text(label);
    }
    return captions;
  }
  static QStringList Texts(std::initializer_list<const char16_t*> texts) {
    QStringList list;
    for (const char16_t* text : texts)
      list << QString::fromUtf16(text);
    return list;
  }
  // Relies on a time limit of 60 seconds, which the caller must store before opening the window;
  // 61 ticks then run past it. The assertion ends just this helper, not the test that called it.
  void LoseGame() const {
    DealFromAbout();
    Tick("timer", 61);
    ASSERT_TRUE(Shown(QStringLiteral("result_box")));
  }
};

// The cycles themselves are the headings' own test; here each heading of the real window starts
// where the window puts it and takes the next caption of its cycle on a click.
TEST_F(HeadingsWindowTest, HeadingsOfTheAboutOptionsAndRecordsPanelsTurnOnAClick) {
  Open();
  EXPECT_EQ(Text(QStringLiteral("lbl_0")), u"Kestavon Twinlark");
  EXPECT_EQ(ClickCaptions(QStringLiteral("lbl_0"), 1), Texts({u"O Kestavon Twinlark"}));
  // Leaves the about panel for a dealt game, so that the menu can be used.
  DealFromAbout();
  ClickMenu(QStringLiteral("Options"));
  EXPECT_EQ(Text(QStringLiteral("lbl_12")), u"Параметры игры");
  EXPECT_EQ(ClickCaptions(QStringLiteral("lbl_12"), 1), Texts({u"Настройки игры"}));
  Click(QStringLiteral("btn_cls_2"));
  ClickMenu(QStringLiteral("Records"));
  EXPECT_EQ(Text(QStringLiteral("lbl_16")), u"Лучшие из лучших");
  EXPECT_EQ(ClickCaptions(QStringLiteral("lbl_16"), 1), Texts({u"Самые лучшие"}));
}

TEST_F(HeadingsWindowTest, ResultHeadingRunsTheCycleOfItsOutcomeFromItsStartAfterEveryGame) {
  // Stored before Open, so the window starts with this limit.
  Store("Time", QStringLiteral("60"));
  Open();
  LoseGame();
  EXPECT_EQ(Text(QStringLiteral("lbl_9")), u"Вы проиграли...");
  EXPECT_EQ(ClickCaptions(QStringLiteral("lbl_9"), 2),
            Texts({u"Игра проиграна...", u"Время вышло!!!"}));
  Click(QStringLiteral("btn_cls_1"));
  // The starting sweep has to finish before the clock is ticked for the next game.
  RunSweep("starting");
  Tick("timer", 61);
  // The heading was left two captions into its cycle, so seeing the first one again shows that the
  // new loss set it anew.
  EXPECT_EQ(Text(QStringLiteral("lbl_9")), u"Вы проиграли...") << "GameOver restarts the cycle";
  // Moves the losing cycle on once more, so the win below must replace a caption from the middle
  // of the other cycle.
  Click(QStringLiteral("lbl_9"));
  Click(QStringLiteral("btn_cls_1"));
  RunSweep("starting");
  WinGame();
  EXPECT_EQ(Text(QStringLiteral("lbl_9")), u"Вы победили!!!");
  EXPECT_EQ(ClickCaptions(QStringLiteral("lbl_9"), 1), Texts({u"Победитель!!!"}));
}

TEST_F(HeadingsWindowTest, RecordsHeadingKeepsItsCaptionAcrossClosingAndReopening) {
  Open();
  DealFromAbout();
  ClickMenu(QStringLiteral("Records"));
  // Two clicks lead to "Рекордсмены". The caption must still be there after reopening, and the
  // next click must go on from it.
  ClickCaptions(QStringLiteral("lbl_16"), 2);
  Click(QStringLiteral("btn_cls_3"));
  ClickMenu(QStringLiteral("Records"));
  EXPECT_EQ(Text(QStringLiteral("lbl_16")), u"Рекордсмены");
  EXPECT_EQ(ClickCaptions(QStringLiteral("lbl_16"), 1), Texts({u"Таблица рекордов"}));
}

TEST_F(HeadingsWindowTest, ClicksOnOtherLabelsChangeNothing) {
  Open();
  std::vector<QString> names;
  // Label 0 is left out as a heading and label 3 as the link.
  for (int i : {1, 2, 4})
    names.push_back(QStringLiteral("lbl_%1").arg(i));
  // Holds names by reference, so each call goes through the list as it is filled at that moment.
  const auto clickAll = [&] {
    for (const QString& name : names) {
      const QString before = Text(name);
      Click(name);
      EXPECT_EQ(Text(name), before) << name.toStdString();
    }
  };
  clickAll();
  DealFromAbout();
  ClickMenu(QStringLiteral("Options"));
  names = {QStringLiteral("lbl_6"), QStringLiteral("lbl_7"), QStringLiteral("lbl_11")};
  clickAll();
  Click(QStringLiteral("btn_cls_2"));
  ClickMenu(QStringLiteral("Records"));
  names.clear();
  // The headings 12 and 16 are skipped here, since a click does change them.
  for (int i : {10, 13, 14, 15, 17, 18, 19, 20, 21, 22}) {
    names.push_back(QStringLiteral("lbl_%1").arg(i));
  }
  for (int row = 0; row < 10; ++row) {
    names.push_back(QStringLiteral("rec_n_%1").arg(row));
    names.push_back(QStringLiteral("rec_s_%1").arg(row));
  }
  clickAll();
  EXPECT_TRUE(opened_.empty()) << "no label but the link opens anything";
}

}  // namespace
}  // namespace twinlark::testing
