#pragma once

#include <Qt>
#include <cstdint>

class QKeyEvent;

namespace twinlark {

// The button's event values. Button: 1 left, 2 right, 4 middle. Shift: 1 Shift, 2 Ctrl, 4 Alt.
int16_t ButtonSet(Qt::MouseButtons buttons);
int16_t ShiftSet(Qt::KeyboardModifiers modifiers);

// Shift of a key event as Windows reports it: a modifier key counts as held while it goes
// down and as released when it goes up (Qt leaves the key's own modifier out of both).
int16_t KeyShiftOf(const QKeyEvent& event);

// The 16-bit key code of a Qt key: the Windows virtual-key number of the same key (letters and
// digits as their upper-case ASCII, F1 = 112, keypad digits 96..105), 0 for a key without one.
int16_t KeyCodeOf(int qtKey, Qt::KeyboardModifiers modifiers);

// The character of a key press as KeyAscii: its UTF-16 unit when one unit from 1 to 32767
// holds it, otherwise 0 (no KeyPress).
int16_t KeyAsciiOf(const QKeyEvent& event);

}  // namespace twinlark
