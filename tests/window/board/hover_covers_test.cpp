/*
 * Checks CoverHover on a bare board of 56 labels: which cover carries the pointer picture after a
 * move, and which covers that move repaints. The fixture gives it the covers, solid pictures and a
 * style number that tests change afterwards, while PaintLog collects the numbers of repainted
 * covers. A test moves the pointer with MoveTo, compares the returned set and then checks the
 * pictures with ExpectLook. The log must be empty before a compared move; Settle and MoveTo both
 * leave it so.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPixmap>
#include <QTest>
#include <QWidget>
#include <array>
#include <cstdint>
#include <set>

#include "tests/support/paint_log.h"
#include "tests/support/solid_pictures.h"
#include "window/board/cover_hover.h"

namespace twinlark {
namespace {

// A board of 56 covers on the 32 px grid, with the face of cell 9 under its hidden cover.
class HoverTest : public ::testing::Test {
 protected:
  void SetUp() override {
    pictures_ = SolidCoverPictures();
    board_.resize(257, 225);
    // Created before the covers, the face lies below them as a sibling; with cover 9 hidden it is
    // what the pointer meets at cell 9.
    face9_ = new QLabel(&board_);
    face9_->setGeometry(0, 32, 33, 33);
    face9_->setPixmap(Solid(Qt::yellow));
    for (int i = 0; i < 56; ++i) {
      covers_[i] = new QLabel(&board_);
      covers_[i]->setGeometry(32 * (i % 8), 32 * (i / 8), 32, 32);
      paints_.Watch(*covers_[i], i + 1);
    }
    Cover(9)->hide();
    hover_ = std::make_unique<CoverHover>(covers_, pictures_, cellShell_);
    hover_->ShowNormalCovers();
    board_.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&board_));
    Settle();
  }

  QLabel* Cover(int cell) const { return covers_[cell - 1]; }

  void Settle() {
    QApplication::processEvents();
    paints_.cells.clear();
  }

  // Moves the pointer over the board and returns the covers repainted by that move.
  std::set<int> MoveTo(QPoint where) {
    QTest::mouseMove(&board_, where);
    QApplication::processEvents();
    auto painted = paints_.cells;
    paints_.cells.clear();
    return painted;
  }
  // Cells count from 1 in rows of eight: cell 13 is row 1, column 4, so its default point is (138,
  // 42).
  static QPoint Over(int cell, QPoint offset = {10, 10}) {
    return QPoint(32 * ((cell - 1) % 8), 32 * ((cell - 1) / 8)) + offset;
  }

  // Every cover but k shows the normal picture of style, k the hover one.
  void ExpectLook(int16_t style, int k) const {
    for (int cell = 1; cell <= 56; ++cell) {
      const QPixmap& want = cell == k ? pictures_.hover[style] : pictures_.normal[style];
      // Equal cache keys mean the label holds the very pixmap of the set, not just equal pixels.
      // Hidden cover 9 is compared too, and k = 0 expects no pointer picture.
      EXPECT_EQ(Cover(cell)->pixmap().cacheKey(), want.cacheKey()) << "cover " << cell;
    }
  }

  CoverPictures pictures_;
  int16_t cellShell_ = 0;
  QWidget board_;
  QLabel* face9_ = nullptr;
  std::array<QLabel*, 56> covers_{};
  PaintLog paints_;
  std::unique_ptr<CoverHover> hover_;
};

TEST_F(HoverTest, StartUpGivesEveryCoverTheNormalPicture) {
  ExpectLook(0, 0);
}

TEST_F(HoverTest, PointerPictureFollowsTheMoveAndRepaintsOnlyTheCoversItChanges) {
  struct Step {
    const char* what;
    QPoint where;
    std::set<int> painted;
    int under;  // the cover with the pointer picture after the move
  };
  const Step steps[] = {
      {"onto cover 5", Over(5), {5}, 5},     {"within cover 5", Over(5, {20, 3}), {}, 5},
      {"onto cover 6", Over(6), {5, 6}, 6},  {"over the face of cell 9", Over(9), {}, 6},
      {"below the board", {10, 240}, {}, 6}, {"onto the last cover", Over(56), {6, 56}, 56},
  };
  for (const auto& s : steps) {
    SCOPED_TRACE(s.what);
    EXPECT_EQ(MoveTo(s.where), s.painted);
    ExpectLook(0, s.under);
  }
}

TEST_F(HoverTest, NewStyleShowsOnAllCoversAtTheNextMove) {
  MoveTo(Over(5));
  cellShell_ = 1;
  Settle();
  ExpectLook(0, 5);
  std::set<int> shown;
  for (int cell = 1; cell <= 56; ++cell) {
    // A hidden cover paints nothing, yet ExpectLook(1, 7) below still wants the new picture on
    // cover 9.
    if (cell != 9)
      shown.insert(cell);
  }
  EXPECT_EQ(MoveTo(Over(7)), shown);
  ExpectLook(1, 7);
  EXPECT_EQ(MoveTo(Over(8)), (std::set<int>{7, 8}));
}

TEST_F(HoverTest, HiddenCoverKeepsItsPictureUntilTheNextMoveOverAnother) {
  MoveTo(Over(12));
  Cover(12)->hide();  // its cell opened under the pointer
  Settle();
  cellShell_ = 2;
  // With cover 12 hidden this move meets no cover, so the cover keeps the pointer picture of style
  // 0.
  MoveTo(Over(12, {20, 20}));
  EXPECT_EQ(Cover(12)->pixmap().cacheKey(), pictures_.hover[0].cacheKey());
  Cover(12)->show();
  MoveTo(Over(13));
  ExpectLook(2, 13);
}

TEST_F(HoverTest, UnknownStyleShowsStyleZero) {
  cellShell_ = 7;
  MoveTo(Over(3));
  ExpectLook(0, 3);
}

}  // namespace
}  // namespace twinlark
