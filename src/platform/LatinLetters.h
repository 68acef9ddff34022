#pragma once
// A key of a layout of another script stands for the Latin letter of its
// key (VbInput::LatinLetter) wherever Qt itself finds a key by its letter,
// as the windows' key handlers already take it: an open popup menu gets the
// key as that letter (the key printed with B chooses "&Buy"), and Alt with
// that key reaches Qt's shortcuts and the buttons' Alt letters ("&Send",
// "&Yes") on a Russian, Thai or Devanagari keyboard as on a US one. One
// filter for the whole program, so every window and menu in it, Qt's own
// boxes and text box menus too.

namespace LatinLetters {

// Once, at start; again does nothing.
void Install();

} // namespace LatinLetters
