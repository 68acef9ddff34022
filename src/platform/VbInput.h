#pragma once
// Key and mouse figures as event handlers compare them: the desktop's
// virtual-key numbers (65 = "A", 13 = Enter, 112 = F1, 27 = Esc; 0 for a key
// that has none, which no handler takes for a key of its own; a key of a
// layout of another script has the code of its Latin letter), and bit
// masks for the shift state (1 Shift, 2 Ctrl, 4 Alt) and the mouse buttons
// (1 left, 2 right, 4 middle).
#include <Qt>

class QKeyEvent;

namespace VbInput {

int KeyCode(const QKeyEvent *event);
// The Latin letter of the key pressed, 'A' to 'Z', or 0. A key of a layout
// of another script (Cyrillic, Greek, Thai, Devanagari), whether it gives a
// letter or a vowel or tone sign, stands for the Latin letter of its key, as
// the desktop's layouts have it: every key handler and menu takes that
// letter.
int LatinLetter(const QKeyEvent *event);
int Shift(Qt::KeyboardModifiers modifiers);
int Buttons(Qt::MouseButtons buttons);

} // namespace VbInput
