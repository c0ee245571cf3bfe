/*
 * Checks how PanelLabels answers clicks, using plain QLabel widgets on a bare panel with no main
 * window. Each test sets a caption directly, sends mouse events to the label and reads its text
 * back. The next caption follows from the one shown, so a test can start at any point of a cycle
 * by setting the text. A counter stands in for opening the link.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QString>
#include <QTest>
#include <QWidget>
#include <array>
#include <vector>

#include "window/panels/headings.h"

namespace twinlark {
namespace {

struct CycleCase {
  int label;
  const char16_t* start;
  std::vector<const char16_t*> clicks;  // the caption after each click
};

// The click lists run past the end of a cycle to show where it turns back. For label 0 the seventh
// click restores the starting caption and the eighth repeats the first. Label 9 has two cycles,
// one for each outcome, and the caption shown decides which is followed. For label 12 the starting
// caption is not part of the loop: the fourth click leads to the first click's text.
const CycleCase kCycles[] = {
    {0,
     u"Kestavon Twinlark",
     {u"O Kestavon Twinlark", u"Добро пожаловать!!!", u"Здрасте...", u"Привет, странник!",
      u"Приветствую!!!", u"Игра начинается...", u"Kestavon Twinlark", u"O Kestavon Twinlark"}},
    {9,
     u"Вы победили!!!",
     {u"Победитель!!!", u"Поздравляю!!!", u"Вы победили!!!", u"Победитель!!!"}},
    {9,
     u"Вы проиграли...",
     {u"Игра проиграна...", u"Время вышло!!!", u"Попробуйте выиграть!!!", u"Вы проиграли...",
      u"Игра проиграна..."}},
    {12,
     u"Параметры игры",
     {u"Настройки игры", u"Опции игры", u"Установки игры", u"Настройки игры", u"Опции игры",
      u"Установки игры", u"Настройки игры"}},
    {16,
     u"Лучшие из лучших",
     {u"Самые лучшие", u"Рекордсмены", u"Таблица рекордов", u"Рекорды", u"Чемпионы",
      u"Лучшие игроки", u"Лучшие из лучших", u"Самые лучшие"}},
};

class HeadingsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (int i = 0; i < kPanelLabels; ++i) {
      labels_[i] = new QLabel(QStringLiteral("label %1").arg(i), &panel_);
      // Gives each label a row of its own, 200 by 10, so none overlap: label 16 begins at y = 160.
      labels_[i]->setGeometry(0, 10 * i, 200, 10);
    }
    clicks_ = std::make_unique<PanelLabels>(labels_, [this] { ++linkOpened_; });
  }

  void Click(int label) { QTest::mouseClick(labels_[label], Qt::LeftButton); }
  QString Caption(int label) const { return labels_[label]->text(); }

  // Owns the labels as their parent. It is declared before clicks_, so it is destroyed after it
  // and the labels outlive the object that works on them.
  QWidget panel_;
  std::array<QLabel*, kPanelLabels> labels_{};
  std::unique_ptr<PanelLabels> clicks_;
  int linkOpened_ = 0;
};

TEST_F(HeadingsTest, EachClickOnAHeadingSetsTheNextTextOfItsCycle) {
  for (const auto& c : kCycles) {
    labels_[c.label]->setText(QString::fromUtf16(c.start));
    // The caption is not reset between clicks, so each one starts from the text the last one left.
    for (size_t n = 0; n < c.clicks.size(); ++n) {
      Click(c.label);
      EXPECT_EQ(Caption(c.label), QString::fromUtf16(c.clicks[n]))
          << "lbl(" << c.label << ") after " << n + 1 << " clicks";
    }
  }
}

TEST_F(HeadingsTest, AboutCycleSecondTextStartsWithALatinO) {
  labels_[0]->setText(QStringLiteral("Kestavon Twinlark"));
  Click(0);
  // The Latin and Cyrillic letters look alike, so the code unit is compared: 0x4F for the Latin
  // one, 0x41E for the Cyrillic.
  EXPECT_EQ(Caption(0).front().unicode(), u'O');
  EXPECT_EQ(Caption(0).at(1), u' ');
}

TEST_F(HeadingsTest, CaptionInNoCycleOfItsHeadingStays) {
  struct Stays {
    int label;
    const char16_t* caption;
  };
  // The match is exact: a change of case, a trailing space or a look-alike letter is enough to
  // leave the caption alone. So is a caption that belongs to another heading's cycle.
  const Stays cases[] = {
      {0, u"kestavon twinlark"},
      {0, u"Kestavon Twinlark "},
      {0, u"\u041e Kestavon Twinlark"},  // a Cyrillic О
      {0, u"Параметры игры"},
      {12, u"Kestavon Twinlark"},
      {9, u"Рекорды"},
      {16, u"Вы победили!!!"},
      {12, u""},
  };
  for (const auto& c : cases) {
    labels_[c.label]->setText(QString::fromUtf16(c.caption));
    Click(c.label);
    EXPECT_EQ(Caption(c.label), QString::fromUtf16(c.caption)) << "lbl(" << c.label << ")";
  }
}

TEST_F(HeadingsTest, OtherLabelsDoNothingAndTheLinkOpens) {
  for (int i = 0; i < kPanelLabels; ++i) {
    if (i == 0 || i == 9 || i == 12 || i == 16)
      continue;
    // This caption would advance on label 0, so a label wrongly treated as that heading would show
    // a change.
    labels_[i]->setText(QStringLiteral("Kestavon Twinlark"));
  }
  for (int i = 0; i < kPanelLabels; ++i) {
    if (i == 0 || i == 9 || i == 12 || i == 16)
      continue;
    Click(i);
    EXPECT_EQ(Caption(i), u"Kestavon Twinlark") << "lbl(" << i << ")";
  }
  // The loop clicks each of the other labels once, so a count of one means that a single label
  // among them reached the callback.
  EXPECT_EQ(linkOpened_, 1) << "only lbl(3) opens the link";
}

TEST_F(HeadingsTest, ClickIsALeftPressAndReleaseOnTheSameLabel) {
  labels_[16]->setText(QStringLiteral("Лучшие из лучших"));
  QTest::mouseClick(labels_[16], Qt::RightButton);
  QTest::mouseClick(labels_[16], Qt::MiddleButton);
  EXPECT_EQ(Caption(16), u"Лучшие из лучших");
  QTest::mousePress(labels_[16], Qt::LeftButton);
  // The point is in the label's coordinates, so -5, -5 lies beyond its top left corner.
  QTest::mouseRelease(labels_[16], Qt::LeftButton, {}, QPoint(-5, -5));
  EXPECT_EQ(Caption(16), u"Лучшие из лучших") << "released outside the label";
  // What Qt delivers for a double click: the second press comes as a double-click event.
  const QPointF inside(5, 5);
  for (const auto type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease,
                          QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease}) {
    const bool down = type != QEvent::MouseButtonRelease;
    // The held buttons are given as they are after the event, so a release reports none although
    // the left button caused it.
    QMouseEvent event(type, inside, labels_[16]->mapToGlobal(inside), Qt::LeftButton,
                      down ? Qt::LeftButton : Qt::NoButton, {});
    QApplication::sendEvent(labels_[16], &event);
  }
  // Two steps from the start: the first release gives "Самые лучшие", the second "Рекордсмены".
  EXPECT_EQ(Caption(16), u"Рекордсмены") << "a double click is two clicks";
}

}  // namespace
}  // namespace twinlark
