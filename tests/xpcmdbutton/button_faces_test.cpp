#include <gtest/gtest.h>

#include <QTest>
#include <algorithm>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "tests/support/idle_loop.h"
#include "tests/xpcmdbutton/button_fixture.h"

namespace twinlark::testing {
namespace {

using Strings = std::vector<std::string>;

struct Step {
  QEvent::Type type;
  QPointF pos;
  Qt::MouseButton button;
  Qt::MouseButtons held;
  Qt::KeyboardModifiers mods = Qt::NoModifier;
};

constexpr auto kMove = QEvent::MouseMove;
constexpr auto kDown = QEvent::MouseButtonPress;
constexpr auto kUp = QEvent::MouseButtonRelease;
constexpr auto kDouble = QEvent::MouseButtonDblClick;
constexpr auto L = Qt::LeftButton;
constexpr auto R = Qt::RightButton;
constexpr auto M = Qt::MiddleButton;
constexpr auto None = Qt::NoButton;

struct FaceCase {
  const char* name;
  std::vector<Step> steps;
  int face;        // shown afterwards
  Strings events;  // each with the face shown when it was raised
};

void PrintTo(const FaceCase& c, std::ostream* os) {
  *os << c.name;
}

class ButtonFaces : public ::testing::TestWithParam<FaceCase> {};

TEST_P(ButtonFaces, ShowsTheFaceAndRaisesTheEventsBeforePainting) {
  ButtonFixture f;
  for (const Step& s : GetParam().steps)
    f.Send(s.type, s.pos, s.button, s.held, false, s.mods);
  EXPECT_EQ(f.log, GetParam().events);
  EXPECT_EQ(f.ShownFace(), GetParam().face);
}

// W = 81, H = 17: a move stops only beyond both x = 131 and Y = 117.
INSTANTIATE_TEST_SUITE_P(
    MouseTable, ButtonFaces,
    ::testing::Values(
        FaceCase{"MoveWithoutButton", {{kMove, {10, 5}, None, None}}, 3, {"MouseMove(0,0,10,5)/0"}},
        FaceCase{"MoveLeftHeld", {{kMove, {10, 5}, None, L}}, 1, {"MouseMove(1,0,10,5)/0"}},
        FaceCase{"MoveRightHeld", {{kMove, {10, 5}, None, R}}, 3, {"MouseMove(2,0,10,5)/0"}},
        FaceCase{
            "MoveLeftAndRightHeld", {{kMove, {10, 5}, None, L | R}}, 3, {"MouseMove(3,0,10,5)/0"}},
        FaceCase{"MoveMiddleHeld", {{kMove, {10, 5}, None, M}}, 3, {"MouseMove(4,0,10,5)/0"}},
        FaceCase{"MoveWithShiftAndCtrl",
                 {{kMove, {10, 5}, None, None, Qt::ShiftModifier | Qt::ControlModifier}},
                 3,
                 {"MouseMove(0,3,10,5)/0"}},
        FaceCase{"MoveWithAlt",
                 {{kMove, {10, 5}, None, None, Qt::AltModifier}},
                 3,
                 {"MouseMove(0,4,10,5)/0"}},
        FaceCase{"LeftDown", {{kDown, {10, 5}, L, L}}, 1, {"MouseDown(1,0,10,5)/0"}},
        FaceCase{"RightDown", {{kDown, {10, 5}, R, R}}, 1, {"MouseDown(2,0,10,5)/0"}},
        FaceCase{
            "LeftPressAndReleaseRestsAndClicks",
            {{kMove, {10, 5}, None, None}, {kDown, {10, 5}, L, L}, {kUp, {10, 5}, L, None}},
            0,
            {"MouseMove(0,0,10,5)/0", "MouseDown(1,0,10,5)/3", "MouseUp(1,0,10,5)/1", "Click/0"}},
        FaceCase{"RightPressAndReleaseDoesNotClick",
                 {{kDown, {10, 5}, R, R}, {kUp, {10, 5}, R, None}},
                 0,
                 {"MouseDown(2,0,10,5)/0", "MouseUp(2,0,10,5)/1"}},
        FaceCase{"MiddleReleaseWhileLeftHeldPassesBoth",
                 {{kDown, {10, 5}, L, L}, {kDown, {10, 5}, M, L | M}, {kUp, {10, 5}, M, L}},
                 0,
                 {"MouseDown(1,0,10,5)/0", "MouseDown(5,0,10,5)/1", "MouseUp(5,0,10,5)/1"}},
        FaceCase{"ReleaseOutsideDoesNotClick",
                 {{kDown, {10, 5}, L, L}, {kMove, {100, 5}, None, L}, {kUp, {100, 5}, L, None}},
                 0,
                 {"MouseDown(1,0,10,5)/0", "MouseMove(1,0,100,5)/1", "MouseUp(1,0,100,5)/1"}},
        FaceCase{"ReleaseOnTheLastColumnClicks",
                 {{kDown, {10, 5}, L, L}, {kUp, {80, 16}, L, None}},
                 0,
                 {"MouseDown(1,0,10,5)/0", "MouseUp(1,0,80,16)/1", "Click/0"}},
        FaceCase{"ReleaseOneBeyondTheWidgetDoesNotClick",
                 {{kDown, {10, 5}, L, L}, {kUp, {81, 5}, L, None}},
                 0,
                 {"MouseDown(1,0,10,5)/0", "MouseUp(1,0,81,5)/1"}},
        FaceCase{"DoubleClickPressesAgainAndClicksTwice",
                 {{kDown, {10, 5}, L, L},
                  {kUp, {10, 5}, L, None},
                  {kDouble, {10, 5}, L, L},
                  {kUp, {10, 5}, L, None}},
                 0,
                 {"MouseDown(1,0,10,5)/0", "MouseUp(1,0,10,5)/1", "Click/0",
                  "MouseDown(1,0,10,5)/0", "MouseUp(1,0,10,5)/1", "Click/0"}},
        FaceCase{
            "DoubleClickShowsPressedFace",
            {{kDown, {10, 5}, L, L}, {kUp, {10, 5}, L, None}, {kDouble, {10, 5}, L, L}},
            1,
            {"MouseDown(1,0,10,5)/0", "MouseUp(1,0,10,5)/1", "Click/0", "MouseDown(1,0,10,5)/0"}},
        FaceCase{
            "FarBeyondBothLimitsRaisesAndPaintsNothing", {{kMove, {132, 118}, None, None}}, 0, {}},
        FaceCase{"FarRightButLevelMoves",
                 {{kMove, {132, 0}, None, None}},
                 3,
                 {"MouseMove(0,0,132,0)/0"}},
        FaceCase{"FarBelowButWithinReachMoves",
                 {{kMove, {131, 118}, None, None}},
                 3,
                 {"MouseMove(0,0,131,118)/0"}},
        FaceCase{"FarLeftAndAboveMoves",
                 {{kMove, {-500, -500}, None, L}},
                 1,
                 {"MouseMove(1,0,-500,-500)/0"}},
        FaceCase{"DragOutsideWithLeftKeepsPressedFace",
                 {{kDown, {10, 5}, L, L}, {kMove, {120, 40}, None, L}, {kMove, {140, 5}, None, L}},
                 1,
                 {"MouseDown(1,0,10,5)/0", "MouseMove(1,0,120,40)/1", "MouseMove(1,0,140,5)/1"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ButtonMoves, FarMoveStillArmsTheWatch) {
  ButtonFixture f;
  f.Move({132, 118});
  EXPECT_TRUE(f.Timer1()->isActive());
  EXPECT_TRUE(f.log.empty());
}

TEST(ButtonMoves, EveryPassingMoveRepaintsEvenOnTheSameFace) {
  ButtonFixture f;
  f.Move({10, 5});
  f.button->DrawFace(FACE_HIGHLIGHT);
  f.Move({11, 5});
  EXPECT_EQ(f.ShownFace(), FACE_HOVER);
}

TEST(ButtonMoves, HandlerMayChangeButtonBeforeTheFaceIsChosen) {
  ButtonFixture f;
  QObject::connect(f.button, &xpcmdbutton::MouseMove,
                   [](int16_t& button, int16_t&, float&, float&) { button = 1; });
  f.Move({10, 5});
  EXPECT_EQ(f.ShownFace(), FACE_PRESSED);
}

TEST(ButtonMoves, MoveOverTheCaptionPassesFifteenFifteen) {
  ButtonFixture f;
  f.Send(kMove, {2, 3}, None, R, true);
  EXPECT_EQ(f.log, Strings{"MouseMove(2,0,15,15)/0"});
  EXPECT_EQ(f.ShownFace(), FACE_HOVER);
  EXPECT_TRUE(f.Timer1()->isActive());
}

TEST(ButtonMoves, PressAndReleaseOnTheCaptionPassLabelPixelsAndClick) {
  ButtonFixture f;
  f.Send(kDown, {2, 3}, L, L, true);
  EXPECT_EQ(f.ShownFace(), FACE_PRESSED);
  f.Send(kUp, {4, 5}, L, None, true);
  EXPECT_EQ(f.log, (Strings{"MouseDown(1,0,2,3)/0", "MouseUp(1,0,4,5)/1", "Click/0"}));
  EXPECT_EQ(f.ShownFace(), FACE_NORMAL);
}

// After a press on the caption the toolkit keeps sending to lbl; only a pointer inside the
// caption counts as over it, elsewhere the move is the surface's, in its own pixels.
TEST(ButtonMoves, HeldDragOffTheCaptionReportsSurfacePixels) {
  ButtonFixture f;
  const QPoint at = f.Label()->pos();
  f.Send(kDown, {2, 3}, L, L, true);
  f.Send(kMove, {-at.x() + 1.0, 2}, None, L, true);
  f.Send(kMove, {200, 2}, None, L, true);
  f.Send(kUp, {200, 2}, L, None, true);
  const std::string y = std::to_string(at.y() + 2);
  EXPECT_EQ(f.log, (Strings{"MouseDown(1,0,2,3)/0", "MouseMove(1,0,1," + y + ")/1",
                            "MouseMove(1,0," + std::to_string(at.x() + 200) + "," + y + ")/1",
                            "MouseUp(1,0," + std::to_string(at.x() + 200) + "," + y + ")/1"}));
}

TEST(ButtonMoves, DisabledButtonIgnoresThePointer) {
  ButtonFixture f;
  f.button->SetEnabled(false);
  f.Move({10, 5});
  f.Press({10, 5});
  f.Release({10, 5});
  f.Send(kMove, {2, 3}, None, None, true);
  EXPECT_TRUE(f.log.empty());
  EXPECT_EQ(f.ShownFace(), FACE_DISABLED);
  EXPECT_FALSE(f.Timer1()->isActive());
}

TEST(ButtonMoves, PressBeforeDisablingMakesNoClickAfterwards) {
  ButtonFixture f;
  f.Press({10, 5});
  f.button->SetEnabled(false);
  f.button->SetEnabled(true);
  f.Release({10, 5});
  EXPECT_EQ(f.log, (Strings{"MouseDown(1,0,10,5)/0", "MouseUp(1,0,10,5)/0"}));
}

// How many clicks the button raised.
std::ptrdiff_t Clicks(const ButtonFixture& f) {
  return std::count_if(f.log.begin(), f.log.end(),
                       [](const std::string& e) { return e.rfind("Click", 0) == 0; });
}

// Hidden by itself or with what holds it, a button clicks no more: not by a release after a
// press made before the hide, whether it comes while hidden (the toolkit hands it to the pressed
// button) or after showing again, nor by a press and release the toolkit hands it while hidden.
TEST(ButtonMoves, HiddenButtonMakesNoClick) {
  struct Case {
    const char* what;
    bool hideHost;
    bool pressFirst;
    bool showFirst;
  };
  for (const Case c : {Case{"button, pressed shown, released hidden", false, true, false},
                       Case{"button, pressed shown, released shown again", false, true, true},
                       Case{"button, pressed and released hidden", false, false, false},
                       Case{"host, pressed shown, released hidden", true, true, false},
                       Case{"host, pressed shown, released shown again", true, true, true},
                       Case{"host, pressed and released hidden", true, false, false}}) {
    SCOPED_TRACE(c.what);
    ButtonFixture f;
    QWidget* hidden = c.hideHost ? f.button->parentWidget() : f.button;
    if (c.pressFirst)
      f.Press({10, 5});
    hidden->hide();
    if (!c.pressFirst)
      f.Press({10, 5});
    if (c.showFirst) {
      hidden->show();
      QApplication::processEvents();
    }
    f.Release({10, 5});
    EXPECT_EQ(Clicks(f), 0) << ::testing::PrintToString(f.log);
    if (c.showFirst) {
      f.Press({10, 5});
      f.Release({10, 5});
      EXPECT_EQ(Clicks(f), 1) << "a whole click on the shown button still clicks";
    }
  }
}

// A key pressed while the mouse is held on the button clicks once, not again at the release.
TEST(ButtonMoves, KeyPressDuringAHeldClickClicksOnce) {
  ButtonFixture f;
  f.Press({10, 5});
  f.button->Press();
  f.Release({10, 5});
  EXPECT_EQ(Clicks(f), 1) << ::testing::PrintToString(f.log);
}

// The watch reads the real pointer; placing it makes the offscreen platform deliver a move to
// the host window, so the pointer goes to places off the button before the watch is armed.
class ButtonWatch : public ::testing::Test {
 protected:
  void PointAt(QPoint local) {
    QCursor::setPos(f.button->mapToGlobal(local));
    QApplication::processEvents();
  }
  // Waits for three ticks of the watch, or until it stops, however slow the machine.
  void Ticks() {
    int ticks = 0;
    const auto counting = QObject::connect(f.Timer1(), &QTimer::timeout, [&] { ++ticks; });
    EXPECT_TRUE(QTest::qWaitFor([&] { return ticks >= 3 || !f.Timer1()->isActive(); }, 10000));
    QObject::disconnect(counting);
    EXPECT_TRUE(ProcessUntilIdle());
  }
  ButtonFixture f;
};

TEST_F(ButtonWatch, EdgesCountAsInside) {
  PointAt({ButtonFixture::kW, ButtonFixture::kH});
  f.Move({10, 5});
  Ticks();
  EXPECT_EQ(f.log, Strings{"MouseMove(0,0,10,5)/0"});
  EXPECT_TRUE(f.Timer1()->isActive());
  EXPECT_EQ(f.ShownFace(), FACE_HOVER);
}

TEST_F(ButtonWatch, OnePixelBeyondRaisesMouseOutOnceThenRests) {
  std::vector<bool> armedDuringMouseOut;
  QObject::connect(f.button, &xpcmdbutton::MouseOut,
                   [&] { armedDuringMouseOut.push_back(f.Timer1()->isActive()); });
  f.Move({10, 5});
  PointAt({ButtonFixture::kW + 1, ButtonFixture::kH});
  Ticks();
  EXPECT_EQ(f.log, (Strings{"MouseMove(0,0,10,5)/0", "MouseOut/3"}));
  EXPECT_EQ(armedDuringMouseOut, std::vector<bool>{false});
  EXPECT_FALSE(f.Timer1()->isActive());
  EXPECT_EQ(f.ShownFace(), FACE_NORMAL);
}

// Told that the pointer left, the watch looks at once, before its next tick: off the button, the
// one MouseOut and the rest face, and the watch stops; still on the button's place, as when
// something lying over it took the pointer, nothing happens and the watch goes on.
TEST_F(ButtonWatch, LeavingLooksAtOnce) {
  struct Case {
    QPoint at;
    Strings log;
    bool watching;
    int face;
  };
  const Case cases[] = {
      {{ButtonFixture::kW + 30, 5}, {"MouseMove(0,0,10,5)/0", "MouseOut/3"}, false, FACE_NORMAL},
      {{10, 5}, {"MouseMove(0,0,10,5)/0"}, true, FACE_HOVER},
  };
  for (const Case& c : cases) {
    ButtonFixture g;
    g.Move({10, 5});
    int ticks = 0;
    QObject::connect(g.Timer1(), &QTimer::timeout, [&] { ++ticks; });
    // The platform's position at once; its move to the host waits for the event loop.
    QCursor::setPos(g.button->mapToGlobal(c.at));
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(g.button, &leave);
    QCoreApplication::sendPostedEvents(g.button);
    EXPECT_EQ(ticks, 0);
    EXPECT_EQ(g.log, c.log);
    EXPECT_EQ(g.Timer1()->isActive(), c.watching);
    EXPECT_EQ(g.ShownFace(), c.face);
  }
}

TEST_F(ButtonWatch, AboveTheTopRowIsOutside) {
  f.Move({10, 5});
  PointAt({10, -1});
  Ticks();
  EXPECT_EQ(f.log, (Strings{"MouseMove(0,0,10,5)/0", "MouseOut/3"}));
}

TEST_F(ButtonWatch, DragOutsideWithLeftRestsOnTheNextTick) {
  PointAt({ButtonFixture::kW + 30, 5});
  f.Press({10, 5});
  f.Move({ButtonFixture::kW + 30, 5}, Qt::LeftButton);
  Ticks();
  EXPECT_EQ(f.log, (Strings{"MouseDown(1,0,10,5)/0", "MouseMove(1,0,111,5)/1", "MouseOut/1"}));
  EXPECT_EQ(f.ShownFace(), FACE_NORMAL);
}

TEST_F(ButtonWatch, DisabledButtonsArmedWatchStillRaisesMouseOut) {
  PointAt({ButtonFixture::kW / 2, ButtonFixture::kH + 40});
  f.Move({10, 5});
  f.button->SetEnabled(false);
  Ticks();
  EXPECT_EQ(f.log, (Strings{"MouseMove(0,0,10,5)/0", "MouseOut/2"}));
  EXPECT_EQ(f.ShownFace(), FACE_DISABLED);
  EXPECT_FALSE(f.Timer1()->isActive());
}

// Hidden by itself or with what holds it, the button cannot be under the pointer, though the
// pointer still rests on its place: the watch stops at once, silently, shown again the button
// rests, and the next move arms the watch again.
TEST(ButtonWatchHidden, HidingEndsTheWatchAndTheNextMoveArmsItAgain) {
  const std::vector<std::function<QWidget*(xpcmdbutton&)>> hidden{
      [](xpcmdbutton& b) -> QWidget* { return &b; },
      [](xpcmdbutton& b) { return b.parentWidget(); },
  };
  for (const auto& which : hidden) {
    ButtonFixture g;
    QCursor::setPos(g.button->mapToGlobal(QPoint(10, 5)));
    QApplication::processEvents();
    g.Move({10, 5});
    ASSERT_TRUE(g.Timer1()->isActive());
    g.log.clear();
    which(*g.button)->hide();
    EXPECT_FALSE(g.Timer1()->isActive());
    ASSERT_TRUE(ProcessUntilIdle());
    EXPECT_TRUE(g.log.empty());
    which(*g.button)->show();
    QApplication::processEvents();
    EXPECT_FALSE(g.Timer1()->isActive());
    EXPECT_EQ(g.ShownFace(), FACE_NORMAL);
    g.Move({10, 5});
    EXPECT_TRUE(g.Timer1()->isActive());
  }
}

}  // namespace
}  // namespace twinlark::testing
