/*
 * Turns Qt's mouse and key data into the small integers the button's events carry. Mouse buttons
 * and modifiers become bit sets. A key's code comes from arithmetic for digits, letters and
 * function keys and from two tables for the rest, while its character is taken separately from the
 * event's text, so a key press can have a code without a character. Nothing here keeps state
 * between calls.
 */
#include "xpcmdbutton/input_codes.h"

#include <QKeyEvent>
#include <array>
#include <utility>

namespace twinlark {

// Held buttons add up, so left with middle gives 5; a button other than these three adds nothing.
int16_t ButtonSet(Qt::MouseButtons buttons) {
  int16_t set = 0;
  if (buttons & Qt::LeftButton)
    set |= 1;
  if (buttons & Qt::RightButton)
    set |= 2;
  if (buttons & Qt::MiddleButton)
    set |= 4;
  return set;
}

int16_t ShiftSet(Qt::KeyboardModifiers modifiers) {
  int16_t set = 0;
  if (modifiers & Qt::ShiftModifier)
    set |= 1;
  if (modifiers & Qt::ControlModifier)
    set |= 2;
  if (modifiers & Qt::AltModifier)
    set |= 4;
  return set;
}

namespace {

struct KeyCode {
  int qtKey;
  int16_t code;
};

// Keys other than letters, digits and F keys; a shifted symbol takes the code of its key.
constexpr std::array<KeyCode, 66> kNamedKeys{{
    {Qt::Key_Backspace, 8},    {Qt::Key_Tab, 9},
    {Qt::Key_Backtab, 9},      {Qt::Key_Clear, 12},
    {Qt::Key_Return, 13},      {Qt::Key_Enter, 13},
    {Qt::Key_Shift, 16},       {Qt::Key_Control, 17},
    {Qt::Key_Alt, 18},         {Qt::Key_Pause, 19},
    {Qt::Key_CapsLock, 20},    {Qt::Key_Escape, 27},
    {Qt::Key_Space, 32},       {Qt::Key_PageUp, 33},
    {Qt::Key_PageDown, 34},    {Qt::Key_End, 35},
    {Qt::Key_Home, 36},        {Qt::Key_Left, 37},
    {Qt::Key_Up, 38},          {Qt::Key_Right, 39},
    {Qt::Key_Down, 40},        {Qt::Key_Print, 44},
    {Qt::Key_Insert, 45},      {Qt::Key_Delete, 46},
    {Qt::Key_Help, 47},        {Qt::Key_Meta, 91},
    {Qt::Key_Menu, 93},        {Qt::Key_NumLock, 144},
    {Qt::Key_ScrollLock, 145}, {Qt::Key_ParenRight, 48},
    {Qt::Key_Exclam, 49},      {Qt::Key_At, 50},
    {Qt::Key_NumberSign, 51},  {Qt::Key_Dollar, 52},
    {Qt::Key_Percent, 53},     {Qt::Key_AsciiCircum, 54},
    {Qt::Key_Ampersand, 55},   {Qt::Key_Asterisk, 56},
    {Qt::Key_ParenLeft, 57},   {Qt::Key_Semicolon, 186},
    {Qt::Key_Colon, 186},      {Qt::Key_Equal, 187},
    {Qt::Key_Plus, 187},       {Qt::Key_Comma, 188},
    {Qt::Key_Less, 188},       {Qt::Key_Minus, 189},
    {Qt::Key_Underscore, 189}, {Qt::Key_Period, 190},
    {Qt::Key_Greater, 190},    {Qt::Key_Slash, 191},
    {Qt::Key_Question, 191},   {Qt::Key_QuoteLeft, 192},
    {Qt::Key_AsciiTilde, 192}, {Qt::Key_BracketLeft, 219},
    {Qt::Key_BraceLeft, 219},  {Qt::Key_Backslash, 220},
    {Qt::Key_Bar, 220},        {Qt::Key_BracketRight, 221},
    {Qt::Key_BraceRight, 221}, {Qt::Key_Apostrophe, 222},
    {Qt::Key_QuoteDbl, 222},   {Qt::Key_VolumeMute, 173},
    {Qt::Key_VolumeDown, 174}, {Qt::Key_VolumeUp, 175},
    {Qt::Key_Sleep, 95},       {Qt::Key_Select, 41},
}};

// The keypad's own codes for the keys it shares with the main block.
constexpr std::array<KeyCode, 6> kKeypadKeys{{
    {Qt::Key_Asterisk, 106},
    {Qt::Key_Plus, 107},
    {Qt::Key_Minus, 109},
    {Qt::Key_Period, 110},
    {Qt::Key_Comma, 110},
    {Qt::Key_Slash, 111},
}};

template <std::size_t N>
int16_t Lookup(const std::array<KeyCode, N>& table, int qtKey) {
  for (const KeyCode& k : table) {
    if (k.qtKey == qtKey)
      return k.code;
  }
  // 0 means the key is not in the table, so no entry may carry the code 0.
  return 0;
}

}  // namespace

// Digits and letters pass through because Qt numbers them by their ASCII codes: A stays 65. Keypad
// 5 gives 96 + 5 = 101, and F5 gives 112 + 4 = 116.
int16_t KeyCodeOf(int qtKey, Qt::KeyboardModifiers modifiers) {
  const bool keypad = modifiers.testFlag(Qt::KeypadModifier);
  if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)
    return int16_t(keypad ? 96 + (qtKey - Qt::Key_0) : qtKey);
  if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z)
    return int16_t(qtKey);
  if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24)
    return int16_t(112 + (qtKey - Qt::Key_F1));
  // The keypad table comes first, since Qt uses one key value for both places: plus is 107 here
  // but 187 in the general table. A keypad key without an entry, such as Enter, falls through to
  // that table and gets 13.
  if (keypad) {
    if (const int16_t code = Lookup(kKeypadKeys, qtKey))
      return code;
  }
  return Lookup(kNamedKeys, qtKey);
}

int16_t KeyShiftOf(const QKeyEvent& event) {
  int16_t own = 0;
  switch (event.key()) {
    case Qt::Key_Shift:
      own = 1;
      break;
    case Qt::Key_Control:
      own = 2;
      break;
    case Qt::Key_Alt:
      own = 4;
      break;
    default:
      break;
  }
  const int16_t shift = ShiftSet(event.modifiers());
  // With Shift held, Ctrl going down gives 1 | 2 = 3 and going up gives 1, whether or not the
  // event's modifiers include Ctrl itself.
  return event.type() == QEvent::KeyRelease ? int16_t(shift & ~own) : int16_t(shift | own);
}

int16_t KeyAsciiOf(const QKeyEvent& event) {
  const QString text = event.text();
  // Empty text, several characters and a surrogate pair, which is two units, all end here.
  if (text.size() != 1)
    return 0;
  const char16_t unit = text.at(0).unicode();
  // A unit above 0x7FFF would not fit the positive range of int16_t.
  return unit >= 1 && unit <= 0x7FFF ? int16_t(unit) : 0;
}

}  // namespace twinlark
