// Runs with QT_SCALE_FACTOR=2: the button paints in device pixels from the 2× strip.
#include <gtest/gtest.h>

#include "tests/xpcmdbutton/button_fixture.h"

namespace twinlark::testing {
namespace {

class HiDpiFace : public ::testing::TestWithParam<int> {};

TEST_P(HiDpiFace, CellSizedButtonShowsTheDoubleCellPixelForPixel) {
  const int face = GetParam();
  // At ratio 2, 18 × 21 logical pixels make 36 × 42 device pixels, exactly one cell, so nothing is
  // stretched. Face 3 is compared with the cell starting at x = 108.
  const QImage shot = PaintedFace({18, 21}, face);
  ASSERT_EQ(shot.size(), QSize(36, 42)) << "run with QT_SCALE_FACTOR=2";
  EXPECT_EQ(shot, Strip(2).copy(face * 36, 0, 36, 42));
}

// Corners of 6 × 6 device pixels straight from the 2× cell; the edges keep their rows.
TEST_P(HiDpiFace, GameSizedButtonKeepsSharpCorners) {
  const int face = GetParam();
  const QImage shot = PaintedFace({169, 17}, face);
  ASSERT_EQ(shot.size(), QSize(338, 34));
  const QImage cell = Strip(2).copy(face * 36, 0, 36, 42);
  // Offsets count back from the far edges: 332 = 338 - 6 and 28 = 34 - 6 in the shot, 30 = 36 - 6
  // and 36 = 42 - 6 in the cell.
  for (int j = 0; j < 6; ++j) {
    for (int i = 0; i < 6; ++i) {
      EXPECT_EQ(shot.pixel(i, j), cell.pixel(i, j));
      EXPECT_EQ(shot.pixel(332 + i, j), cell.pixel(30 + i, j));
      EXPECT_EQ(shot.pixel(332 + i, 28 + j), cell.pixel(30 + i, 36 + j));
      EXPECT_EQ(shot.pixel(i, 28 + j), cell.pixel(i, 36 + j));
    }
    // First, middle and last column between the corners; all three must repeat the cell's column
    // 6.
    for (const int x : {6, 169, 331}) {
      EXPECT_EQ(shot.pixel(x, j), cell.pixel(6, j));
      EXPECT_EQ(shot.pixel(x, 28 + j), cell.pixel(6, 36 + j));
    }
  }
}

INSTANTIATE_TEST_SUITE_P(AllFaces, HiDpiFace, ::testing::Range(0, 5));

TEST(HiDpi, PointerReactionsStayInLogicalPixels) {
  ButtonFixture f;
  // Device pixels would be logged as 161 and 33. The second move lies beyond the logical limits
  // 131 and 117, so it adds no entry and leaves the hover face.
  f.Move({80.5, 16.5});
  f.Move({132, 118});
  EXPECT_EQ(f.log, std::vector<std::string>{"MouseMove(0,0,80.500000,16.500000)/0"});
  EXPECT_EQ(f.ShownFace(), FACE_HOVER);
}

}  // namespace
}  // namespace twinlark::testing
