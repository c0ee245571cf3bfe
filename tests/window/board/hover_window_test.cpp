#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QTest>
#include <set>

#include "assets/artwork.h"
#include "tests/support/paint_log.h"
#include "tests/support/window_fixture.h"

namespace twinlark::testing {
namespace {

class HoverWindowTest : public WindowTest {
 protected:
  void StartPlaying() {
    Open();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window()));
    DealFromAbout();
    for (int16_t cell = 1; cell <= kCells; ++cell) {
      paints_.Watch(Cover(cell), cell);
    }
    QApplication::processEvents();
    paints_.cells.clear();
  }

  QLabel& Cover(int cell) const { return Find<QLabel>(QStringLiteral("img_cc_%1").arg(cell)); }

  // Moves the pointer onto a point of the element and returns the covers repainted.
  std::set<int> MoveOnto(const QString& element, QPoint offset = {10, 10}) {
    QTest::mouseMove(&Find(element), offset);
    QApplication::processEvents();
    auto painted = paints_.cells;
    paints_.cells.clear();
    return painted;
  }
  std::set<int> MoveOver(int cell, QPoint offset = {10, 10}) {
    return MoveOnto(QStringLiteral("img_cc_%1").arg(cell), offset);
  }

  // Every cover but `under` shows the normal picture of style, `under` the pointer picture.
  void ExpectCovers(int style, int under) const {
    const qreal ratio = window().pictureRatio();
    const QImage normal = artwork::Cover(style, false, ratio).toImage();
    const QImage hover = artwork::Cover(style, true, ratio).toImage();
    for (int cell = 1; cell <= kCells; ++cell) {
      EXPECT_EQ(Cover(cell).pixmap().toImage(), cell == under ? hover : normal)
          << "cover " << cell << ", style " << style;
    }
  }

  static std::set<int> AllCells() {
    std::set<int> all;
    for (int cell = 1; cell <= kCells; ++cell)
      all.insert(cell);
    return all;
  }

  PaintLog paints_;
};

// How the pointer picture follows a move is the hover's own test; here the hover is wired to the
// real board: its covers with the game's pictures, the faces above them, the status bar beside
// them, and the style the options panel chooses.
TEST_F(HoverWindowTest, PointerPictureFollowsThePointerOverTheRealBoardInTheChosenStyle) {
  StartPlaying();
  const int16_t opened = CellsOf(1).first;
  const int16_t five = opened == 5 || opened == 6 ? 12 : 5;
  const int16_t six = five + 1;
  PressCell(opened);
  QApplication::processEvents();
  paints_.cells.clear();
  EXPECT_EQ(MoveOver(five), (std::set<int>{five}));
  ExpectCovers(0, five);
  EXPECT_EQ(MoveOver(six), (std::set<int>{five, six}));
  ExpectCovers(0, six);
  EXPECT_EQ(MoveOnto(QStringLiteral("img_co_%1").arg(opened)), (std::set<int>{}));
  EXPECT_EQ(MoveOnto(QStringLiteral("thetime")), (std::set<int>{}));
  ExpectCovers(0, six);

  ClickMenu(QStringLiteral("Options"));
  Click(QStringLiteral("cell_1"));
  EXPECT_EQ(game().cellShell(), 1);
  Click(QStringLiteral("btn_cls_2"));
  QApplication::processEvents();
  paints_.cells.clear();
  ExpectCovers(0, six);
  std::set<int> covered = AllCells();
  covered.erase(opened);
  const int16_t other = opened == 7 ? 14 : 7;
  EXPECT_EQ(MoveOver(other), covered);
  ExpectCovers(1, other);
}

TEST_F(HoverWindowTest, MovesWhileThePanelIsOpenChangeNoCover) {
  StartPlaying();
  MoveOver(5);
  ClickMenu(QStringLiteral("Options"));
  Click(QStringLiteral("cell_2"));
  MoveOnto(QStringLiteral("param_box"), {40, 40});
  MoveOnto(QStringLiteral("param_box"), {80, 100});
  ExpectCovers(0, 5);
}

}  // namespace
}  // namespace twinlark::testing
