/*
 * Moves one window between two screens of scale 1 and 2 and checks that its pictures follow the
 * scale. Before the move the test brings the board into a state with a found pair, a single open
 * face and a cover under the pointer, so that each kind of picture is on show. It then goes to the
 * larger scale and back, comparing the labels' pixmaps with artwork made directly for that ratio,
 * or just their pixel ratio.
 */
#include <QGuiApplication>
#include <QLabel>
#include <QPixmap>
#include <QScreen>
#include <QWindow>

#include "assets/artwork.h"
#include "assets/found_mark.h"
#include "tests/support/window_fixture.h"

namespace twinlark::testing {
namespace {

using RatioChangeTest = WindowTest;

// Gives the first screen of exactly this ratio, or null. Comparing floating-point values with ==
// works here because 1 and 2 are represented exactly.
QScreen* ScreenAt(qreal ratio) {
  for (QScreen* screen : QGuiApplication::screens()) {
    if (screen->devicePixelRatio() == ratio)
      return screen;
  }
  return nullptr;
}

// Moving the window to a screen of another scale renders every picture again for that scale:
// faces (found ones with their mark), covers (the one under the pointer too), the panels'
// background and icon, the style previews and the link pointer.
TEST_F(RatioChangeTest, MoveToAnotherScaleRendersEveryPictureAgain) {
  QScreen* single = ScreenAt(1);
  QScreen* twice = ScreenAt(2);
  ASSERT_NE(single, nullptr);
  ASSERT_NE(twice, nullptr) << "QT_SCREEN_SCALE_FACTORS did not give a second screen at 2";
  MainWindow& w = Open();
  ASSERT_EQ(w.windowHandle()->screen(), single);
  ASSERT_EQ(w.pictureRatio(), 1);
  DealFromAbout();
  const auto [a, b] = CellsOf(5);
  PressCell(a);
  PressCell(b);
  // Only one cell of the mismatch is pressed, so it stays open with no pair to judge, while the
  // other keeps its cover for the pointer to rest on.
  const auto [open, other] = Mismatch();
  PressCell(open);
  QTest::mouseMove(&Find(QStringLiteral("img_cc_%1").arg(other)));
  const auto picture = [this](const QString& name) { return Find<QLabel>(name).pixmap(); };

  // The window starts on the screen of scale 1, so this order makes both passes a real change of
  // scale, once up and once down.
  for (QScreen* screen : {twice, single}) {
    const qreal ratio = screen->devicePixelRatio();
    SCOPED_TRACE(ratio);
    w.move(screen->geometry().topLeft() + QPoint(40, 40));
    // The screen change and the new rendering must be processed before the labels are read.
    QCoreApplication::processEvents();
    ASSERT_EQ(w.windowHandle()->screen(), screen);
    EXPECT_EQ(w.pictureRatio(), ratio);

    // Pixmaps have no equality operator, so the contents are compared as images.
    EXPECT_EQ(picture(QStringLiteral("img_co_%1").arg(a)).toImage(),
              artwork::FoundFace(5, ratio).toImage());
    EXPECT_EQ(picture(QStringLiteral("img_co_%1").arg(open)).toImage(),
              artwork::Face(game().state().board[open], ratio).toImage());
    EXPECT_EQ(picture(QStringLiteral("img_cc_%1").arg(other)).toImage(),
              artwork::Cover(0, true, ratio).toImage());
    // Takes cell 1, or cell 2 when b is cell 1, and compares the ratio alone, so the look of the
    // cover does not matter.
    EXPECT_EQ(picture(QStringLiteral("img_cc_%1").arg(b == 1 ? 2 : 1)).devicePixelRatio(), ratio);
    EXPECT_EQ(picture(QStringLiteral("cell_2")).toImage(),
              artwork::Cover(2, false, ratio).toImage());
    EXPECT_EQ(picture(QStringLiteral("icon_0")).devicePixelRatio(), ratio);
    EXPECT_EQ(Find(QStringLiteral("lbl_3")).cursor().pixmap().devicePixelRatio(), ratio);
  }
}

}  // namespace
}  // namespace twinlark::testing
