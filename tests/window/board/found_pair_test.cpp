#include <QLabel>
#include <QPixmap>
#include <array>

#include "assets/artwork.h"
#include "assets/found_mark.h"
#include "tests/support/window_fixture.h"

namespace twinlark::testing {
namespace {

using FoundPairTest = WindowTest;

QImage Picture(const QLabel& face) {
  return face.pixmap().toImage();
}

// A found pair shows the marked face, a pair waiting to be judged the plain one, so that what is
// left to find shows at a glance; the faces stay the same elements in the same order.
TEST_F(FoundPairTest, FoundPairShowsTheMarkAndAWaitingPairDoesNot) {
  MainWindow& w = Open();
  DealFromAbout();
  const qreal ratio = w.pictureRatio();
  const auto face = [this](int16_t cell) -> QLabel& {
    return Find<QLabel>(QStringLiteral("img_co_%1").arg(cell));
  };
  const auto pairOf = [this](int16_t cell) { return game().state().board[cell]; };

  const auto [a, b] = CellsOf(3);
  PressCell(a);
  EXPECT_EQ(Picture(face(a)), artwork::Face(3, ratio).toImage()) << "one open cell is no pair";
  PressCell(b);
  for (const int16_t cell : {a, b}) {
    EXPECT_EQ(Picture(face(cell)), artwork::FoundFace(3, ratio).toImage());
    EXPECT_NE(Picture(face(cell)), artwork::Face(3, ratio).toImage());
    EXPECT_TRUE(Shown(QStringLiteral("img_co_%1").arg(cell)));
  }

  const auto [first, second] = Mismatch();
  PressCell(first);
  PressCell(second);
  for (const int16_t cell : {first, second})
    EXPECT_EQ(Picture(face(cell)), artwork::Face(pairOf(cell), ratio).toImage());
  // Covered again, and still plain when opened a second time.
  Tick("wait");
  PressCell(first);
  EXPECT_EQ(Picture(face(first)), artwork::Face(pairOf(first), ratio).toImage());

  // The next deal shows every face plain again.
  ClickMenu(QStringLiteral("NewG"));
  for (int16_t cell = 1; cell <= kCells; ++cell)
    EXPECT_EQ(Picture(face(cell)), artwork::Face(pairOf(cell), ratio).toImage()) << cell;
}

// The last pair of a game is marked too, though the win clears the game's own marks at once.
TEST_F(FoundPairTest, LastPairOfAWinIsMarked) {
  MainWindow& w = Open();
  DealFromAbout();
  const std::array<int16_t, kCells + 1> dealt = game().state().board;
  WinGame();
  for (int16_t cell = 1; cell <= kCells; ++cell) {
    EXPECT_EQ(Picture(Find<QLabel>(QStringLiteral("img_co_%1").arg(cell))),
              artwork::FoundFace(dealt[cell], w.pictureRatio()).toImage())
        << cell;
  }
}

}  // namespace
}  // namespace twinlark::testing
