// Runs twice, at 1× and with QT_SCALE_FACTOR=2: the focus mark and what a screen reader reads.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QTest>

#include "tests/xpcmdbutton/button_fixture.h"
#include "xpcmdbutton/focus_mark.h"

namespace twinlark::testing {
namespace {

// Both widgets share one parent and other is created after the button, so a Tab from other wraps
// round to the button. Each test starts with the focus on other, the button unfocused.
class ButtonFocus : public ::testing::Test {
 protected:
  ButtonFocus() {
    other = new QWidget(f.button->parentWidget());
    other->setFocusPolicy(Qt::StrongFocus);
    other->setGeometry(150, 20, 20, 20);
    other->show();
    // The window must be active before setFocus, else the focus would only be remembered for later
    // and hasFocus would stay false.
    QApplication::setActiveWindow(f.button->window());
    other->setFocus();
  }
  FocusMark& Mark() const { return *f.button->findChild<FocusMark*>(); }
  // The mark's top line: device pixels of the row kInset px down, beside the caption.
  std::vector<QRgb> MarkRow() const {
    const QImage shot = Shot(*f.button);
    const qreal ratio = shot.devicePixelRatio();
    const int y = int(FocusMark::kInset * ratio);
    std::vector<QRgb> row;
    // The scan ends 12 logical pixels in, at device x = 24 when the ratio is 2.
    for (int x = int(FocusMark::kInset * ratio); x < int(12 * ratio); ++x)
      row.push_back(shot.pixel(x, y));
    return row;
  }

  ButtonFixture f;
  QWidget* other = nullptr;
};

// Black dots every other device pixel group along the inset line, the face left as it was
// everywhere else.
TEST_F(ButtonFocus, KeyboardFocusPaintsADottedMarkOnTheFace) {
  const std::vector<QRgb> plain = MarkRow();
  const QImage before = Shot(*f.button);
  QTest::keyClick(other, Qt::Key_Tab);
  ASSERT_TRUE(f.button->hasFocus());
  EXPECT_TRUE(Mark().shown());
  const std::vector<QRgb> marked = MarkRow();
  const qreal ratio = f.button->devicePixelRatioF();
  int black = 0;
  for (std::size_t x = 0; x < marked.size(); ++x) {
    if (marked[x] == qRgb(0, 0, 0))
      ++black;
    else
      EXPECT_EQ(marked[x], plain[x]) << x;
  }
  // The row may begin or end in the middle of a dot, so half the samples is only a target, with a
  // slack of two logical pixels: 2 samples at ratio 1, 4 at ratio 2.
  EXPECT_NEAR(black, int(marked.size()) / 2, 2 * ratio) << "dotted, not solid";
  const QImage after = Shot(*f.button);
  EXPECT_EQ(after.pixel(0, 0), before.pixel(0, 0)) << "the face's edge stays";

  other->setFocus(Qt::TabFocusReason);
  EXPECT_FALSE(Mark().shown());
  EXPECT_EQ(MarkRow(), plain);
}

TEST_F(ButtonFocus, MouseFocusShowsNoMarkAndWindowSwitchesKeepIt) {
  QTest::mouseClick(f.button, Qt::LeftButton, {}, QPoint(5, 5));
  ASSERT_TRUE(f.button->hasFocus());
  EXPECT_FALSE(Mark().shown());
  // The button already has the focus from the click, so this call sends no new focus event and the
  // mark stays off. The detour through other gives a real focus-in with OtherFocusReason.
  f.button->setFocus(Qt::OtherFocusReason);  // the game's own choice
  other->setFocus(Qt::OtherFocusReason);
  f.button->setFocus(Qt::OtherFocusReason);
  EXPECT_TRUE(Mark().shown());
  // Events sent by hand leave the application's focus widget as it is, so the button has only the
  // event to go by. The mark goes out with the window and must come back with it, although
  // ActiveWindowFocusReason says nothing about a keyboard.
  QFocusEvent out(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
  QApplication::sendEvent(f.button, &out);
  EXPECT_FALSE(Mark().shown());
  QFocusEvent in(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
  QApplication::sendEvent(f.button, &in);
  EXPECT_TRUE(Mark().shown());
}

TEST_F(ButtonFocus, ScreenReaderSeesAPushButtonWhosePressObeysEnabled) {
  QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(f.button);
  ASSERT_NE(iface, nullptr);
  EXPECT_EQ(iface->role(), QAccessible::Button);
  EXPECT_EQ(iface->text(QAccessible::Name), "Закрыть");
  // The caption lbl is a child widget, yet a reader must not meet it as a second element beside
  // the button's name.
  EXPECT_EQ(iface->childCount(), 0);
  ASSERT_NE(iface->actionInterface(), nullptr);
  EXPECT_EQ(iface->actionInterface()->actionNames(),
            QStringList{QAccessibleActionInterface::pressAction()});
  int clicks = 0;
  QObject::connect(f.button, &xpcmdbutton::Click, [&clicks] { ++clicks; });
  iface->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  EXPECT_EQ(clicks, 1);
  f.button->SetEnabled(false);
  EXPECT_TRUE(iface->state().disabled);
  iface->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  f.button->Press();
  EXPECT_EQ(clicks, 1) << "a disabled button takes no press";
  // Enabled again before the hide, so that being hidden is the only reason left to refuse the
  // press.
  f.button->SetEnabled(true);
  f.button->hide();
  f.button->Press();
  EXPECT_EQ(clicks, 1) << "nor a hidden one";
}

}  // namespace
}  // namespace twinlark::testing
