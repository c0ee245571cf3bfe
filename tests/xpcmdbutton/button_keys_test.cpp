/*
 * Checks how Qt key events become the numbers and events that the button raises. The table test
 * calls KeyCodeOf directly; the others send events to a real button and compare the order of
 * entries in the fixture's log, which key and mouse events share. Most go straight to the button
 * and need no focus, while the last test lets the focus decide who gets the key.
 */
#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QTest>
#include <string>
#include <vector>

#include "tests/xpcmdbutton/button_fixture.h"
#include "xpcmdbutton/input_codes.h"

namespace twinlark::testing {
namespace {

struct KeyCase {
  int qtKey;
  Qt::KeyboardModifiers mods;
  int16_t code;
};

// The modifiers take part in the choice: an asterisk is 106 from the keypad, but with Shift it is
// 56, the number of the 8 key. A key without a number, such as the Cyrillic 0x0419, gives 0.
TEST(KeyCodes, QtKeysMapToTheirWindowsNumbers) {
  const KeyCase cases[] = {
      {Qt::Key_A, Qt::NoModifier, 65},
      {Qt::Key_Z, Qt::ShiftModifier, 90},
      {Qt::Key_0, Qt::NoModifier, 48},
      {Qt::Key_9, Qt::NoModifier, 57},
      {Qt::Key_0, Qt::KeypadModifier, 96},
      {Qt::Key_9, Qt::KeypadModifier, 105},
      {Qt::Key_F1, Qt::NoModifier, 112},
      {Qt::Key_F12, Qt::NoModifier, 123},
      {Qt::Key_Return, Qt::NoModifier, 13},
      {Qt::Key_Enter, Qt::KeypadModifier, 13},
      {Qt::Key_Escape, Qt::NoModifier, 27},
      {Qt::Key_Space, Qt::NoModifier, 32},
      {Qt::Key_Backspace, Qt::NoModifier, 8},
      {Qt::Key_Tab, Qt::NoModifier, 9},
      {Qt::Key_Left, Qt::NoModifier, 37},
      {Qt::Key_Down, Qt::NoModifier, 40},
      {Qt::Key_Delete, Qt::NoModifier, 46},
      {Qt::Key_Shift, Qt::ShiftModifier, 16},
      {Qt::Key_Control, Qt::NoModifier, 17},
      {Qt::Key_Alt, Qt::NoModifier, 18},
      {Qt::Key_Asterisk, Qt::KeypadModifier, 106},
      {Qt::Key_Asterisk, Qt::ShiftModifier, 56},
      {Qt::Key_Plus, Qt::KeypadModifier, 107},
      {Qt::Key_Plus, Qt::ShiftModifier, 187},
      {Qt::Key_Minus, Qt::NoModifier, 189},
      {Qt::Key_Minus, Qt::KeypadModifier, 109},
      {Qt::Key_Slash, Qt::KeypadModifier, 111},
      {Qt::Key_Period, Qt::NoModifier, 190},
      {Qt::Key_BracketRight, Qt::NoModifier, 221},
      {Qt::Key_Apostrophe, Qt::NoModifier, 222},
      {0x0419, Qt::NoModifier, 0},
      {Qt::Key_unknown, Qt::NoModifier, 0},
  };
  for (const KeyCase& c : cases)
    EXPECT_EQ(KeyCodeOf(c.qtKey, c.mods), c.code) << std::hex << c.qtKey;
}

// Adds the key events to the log that ButtonFixture already fills with mouse events. Key entries
// carry no "/face" suffix, so a test that cares about the face must ask ShownFace itself.
class ButtonKeys : public ::testing::Test {
 protected:
  ButtonKeys() {
    QObject::connect(f.button, &xpcmdbutton::KeyDown, [this](int16_t& k, int16_t& s) {
      f.log.push_back("KeyDown(" + std::to_string(k) + "," + std::to_string(s) + ")");
    });
    QObject::connect(f.button, &xpcmdbutton::KeyPress, [this](int16_t& a) {
      f.log.push_back("KeyPress(" + std::to_string(a) + ")");
    });
    QObject::connect(f.button, &xpcmdbutton::KeyUp, [this](int16_t& k, int16_t& s) {
      f.log.push_back("KeyUp(" + std::to_string(k) + "," + std::to_string(s) + ")");
    });
  }
  // The text matters apart from the key: KeyPress reports its character, and an empty text raises
  // no KeyPress. With repeat set, the event counts as auto-repeat of a held key.
  void Key(QEvent::Type type, int key, Qt::KeyboardModifiers mods, const QString& text,
           bool repeat = false) {
    QKeyEvent event(type, key, mods, text, repeat);
    QApplication::sendEvent(f.button, &event);
  }
  ButtonFixture f;
};

TEST_F(ButtonKeys, KeysRaiseDownPressUpAndPaintNothing) {
  f.Move({10, 5});
  // Drops the entry of the move, which was there only to bring up the hover face that the keys
  // must leave alone.
  f.log.clear();
  Key(QEvent::KeyPress, Qt::Key_A, Qt::ShiftModifier, "A");
  Key(QEvent::KeyRelease, Qt::Key_A, Qt::ShiftModifier, "A");
  // The second number adds 1 for Shift and 2 for Ctrl, as things stand after the key. Shift going
  // down while the event names only Ctrl gives 3; Shift going up while the event still names both
  // gives 2.
  Key(QEvent::KeyPress, Qt::Key_Shift, Qt::ControlModifier, "");
  Key(QEvent::KeyRelease, Qt::Key_Shift, Qt::ShiftModifier | Qt::ControlModifier, "");
  EXPECT_EQ(f.log, (std::vector<std::string>{"KeyDown(65,1)", "KeyPress(65)", "KeyUp(65,1)",
                                             "KeyDown(16,3)", "KeyUp(16,2)"}));
  EXPECT_EQ(f.ShownFace(), FACE_HOVER);
}

// The key has no number, so KeyDown passes 0, while KeyPress takes 1081 (U+0439) from the text.
// The key value 0x0419 is the capital letter, 1049, and must not show up here.
TEST_F(ButtonKeys, CyrillicLetterPassesItsCharacter) {
  Key(QEvent::KeyPress, 0x0419, Qt::NoModifier, "й");
  EXPECT_EQ(f.log, (std::vector<std::string>{"KeyDown(0,0)", "KeyPress(1081)"}));
}

TEST_F(ButtonKeys, NoKeyClicks) {
  for (const auto& [key, text] : {std::pair{Qt::Key_Space, " "},
                                  {Qt::Key_Return, "\r"},
                                  {Qt::Key_Enter, "\r"},
                                  {Qt::Key_Select, ""}}) {
    Key(QEvent::KeyPress, key, Qt::NoModifier, text);
    Key(QEvent::KeyRelease, key, Qt::NoModifier, text);
  }
  for (const std::string& e : f.log)
    EXPECT_EQ(e.find("Click"), std::string::npos) << e;
  // Space, Return and Enter log down, press and up, 9 entries; Select has no text and logs only
  // down and up, 2 more. The count also keeps the loop above from passing on an empty log.
  EXPECT_EQ(f.log.size(), 11u);
}

TEST_F(ButtonKeys, HeldKeyRepeatsDownAndPressWithoutUp) {
  Key(QEvent::KeyPress, Qt::Key_B, Qt::NoModifier, "b");
  // A held key arrives as release and press pairs marked as repeats. The repeated release must log
  // nothing, the repeated press logs KeyDown and KeyPress again, and only the last release logs
  // KeyUp.
  Key(QEvent::KeyRelease, Qt::Key_B, Qt::NoModifier, "b", true);
  Key(QEvent::KeyPress, Qt::Key_B, Qt::NoModifier, "b", true);
  Key(QEvent::KeyRelease, Qt::Key_B, Qt::NoModifier, "b");
  EXPECT_EQ(f.log, (std::vector<std::string>{"KeyDown(66,0)", "KeyPress(98)", "KeyDown(66,0)",
                                             "KeyPress(98)", "KeyUp(66,0)"}));
}

// Taken by a click or by Tab from a neighbour, the focus brings the keys that follow to the
// button, through the toolkit's own routing rather than sent to it.
TEST_F(ButtonKeys, ButtonTakesTheFocusByClickAndTab) {
  auto* other = new QWidget(f.button->parentWidget());
  other->setFocusPolicy(Qt::StrongFocus);
  other->setGeometry(150, 20, 20, 20);
  other->show();
  QApplication::setActiveWindow(f.button->window());
  for (const bool byTab : {false, true}) {
    // Takes the focus back from the button, which holds it after the first round; otherwise the
    // Tab round would prove nothing.
    other->setFocus();
    ASSERT_TRUE(other->hasFocus());
    if (byTab)
      QTest::keyClick(other, Qt::Key_Tab);
    else
      QTest::mouseClick(f.button, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_TRUE(f.button->hasFocus()) << (byTab ? "Tab" : "click");
    // The click round has logged mouse events by now; only the key that follows is compared.
    f.log.clear();
    // Sent to whichever widget has the focus, not to the button by name, so the log stays empty if
    // the focus went elsewhere. The key types a small c, hence 67 for the key and 99 for the
    // character.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_C);
    EXPECT_EQ(f.log, (std::vector<std::string>{"KeyDown(67,0)", "KeyPress(99)", "KeyUp(67,0)"}))
        << (byTab ? "Tab" : "click");
  }
}

}  // namespace
}  // namespace twinlark::testing
