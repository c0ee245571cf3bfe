/*
 * Checks the panel's link from the outside: its look, its fit and what a click on it does. The
 * tests open the window through the shared fixture; the first two find labels by object name and
 * read their live Qt properties, while the last clicks the link and looks in opened_ for the
 * address.
 */
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QLabel>
#include <QUrl>

#include "tests/support/window_fixture.h"

namespace twinlark::testing {
namespace {

using LinkWindowTest = WindowTest;

TEST_F(LinkWindowTest, LinkLabelIsBoldUnderlinedBlueWithTheLinkPointer) {
  Open();
  const QLabel& link = Find<QLabel>(QStringLiteral("lbl_3"));
  EXPECT_EQ(link.text(), u"www.example.org/twinlark");
  EXPECT_TRUE(link.font().bold());
  EXPECT_TRUE(link.font().underline());
  EXPECT_EQ(link.palette().color(QPalette::WindowText), QColor(0x00, 0x00, 0xFF));
  // A cursor made from a picture reports BitmapCursor, which tells it from Qt's stock pointing
  // hand.
  EXPECT_EQ(link.cursor().shape(), Qt::BitmapCursor);
  EXPECT_EQ(link.cursor().hotSpot(), QPoint(5, 0));
}

// Both texts must stand on one line inside their labels in the panel's own fonts.
TEST_F(LinkWindowTest, LinkAndCreditFitTheirLabels) {
  Open();
  for (const char* name : {"lbl_3", "lbl_2"}) {
    const QLabel& label = Find<QLabel>(QString::fromLatin1(name));
    const QFontMetrics metrics(label.font());
    EXPECT_LE(metrics.horizontalAdvance(label.text()), label.width()) << name;
    EXPECT_LE(metrics.height(), label.height()) << name;
  }
  EXPECT_TRUE(Find<QLabel>(QStringLiteral("lbl_2")).font().bold());
}

TEST_F(LinkWindowTest, ClickOnTheLinkHandsItsAddressToTheOpener) {
  Open();
  Click(QStringLiteral("lbl_3"));
  // Fatal, because opened_[0] below may be read only when there is an entry.
  ASSERT_EQ(opened_.size(), 1u);
  EXPECT_EQ(opened_[0], QUrl(QStringLiteral("https://www.example.org/twinlark")));
  EXPECT_TRUE(Shown(QStringLiteral("about_box"))) << "the panel stays";
}

}  // namespace
}  // namespace twinlark::testing
