#include <QImage>
#include <QLineEdit>

#include "tests/support/window_fixture.h"
#include "window/widgets/elided_label.h"

namespace twinlark::testing {
namespace {

using RecordsNamesTest = WindowTest;

// A winner's name wider than its row shows on one line cut with "…", whole in the tool tip,
// the accessible name, the table and the store; a name that fits shows as it is, without a tip.
TEST_F(RecordsNamesTest, LongNameIsCutOnOneLineAndKeptWhole) {
  const QString longName =
      QStringLiteral("Константин Константинопольский-Вознесенский, чемпион двора!!");
  ASSERT_EQ(longName.size(), 60);
  Open();
  DealFromAbout();
  WinGame();
  Find<QLineEdit>(QStringLiteral("thename")).setText(longName);
  Click(QStringLiteral("btn_rec"));
  ASSERT_TRUE(Shown("records_box"));

  auto& row0 = Find<ElidedLabel>(QStringLiteral("rec_n_0"));
  EXPECT_EQ(row0.text(), longName);
  EXPECT_EQ(row0.toolTip(), longName);
  EXPECT_EQ(row0.accessibleName(), longName);
  EXPECT_EQ(Stored("SName0"), longName);
  const QString shown = row0.ShownCaption();
  EXPECT_TRUE(shown.endsWith(u'…')) << shown.toStdString();
  EXPECT_TRUE(longName.startsWith(shown.chopped(1)));
  EXPECT_LE(row0.fontMetrics().horizontalAdvance(shown), row0.contentsRect().width());

  // Drawn on one line: below the first line's height the label leaves every pixel untouched,
  // so no top of a second line shows over the next row.
  QImage drawn(row0.size(), QImage::Format_ARGB32_Premultiplied);
  drawn.fill(Qt::transparent);
  row0.render(&drawn, {}, {}, QWidget::DrawChildren);
  for (int y = row0.fontMetrics().height(); y < drawn.height(); ++y) {
    for (int x = 0; x < drawn.width(); ++x)
      ASSERT_EQ(qAlpha(drawn.pixel(x, y)), 0) << x << "," << y;
  }

  auto& row1 = Find<ElidedLabel>(QStringLiteral("rec_n_1"));
  EXPECT_EQ(row1.ShownCaption(), u"Тим Верес");
  EXPECT_TRUE(row1.toolTip().isEmpty());
  EXPECT_EQ(row1.accessibleName(), u"Тим Верес");
}

}  // namespace
}  // namespace twinlark::testing
