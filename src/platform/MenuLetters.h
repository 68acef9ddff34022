#pragma once
// An open popup menu takes a key of a layout of another script as the
// Latin letter of its key, as the windows' key handlers do
// (VbInput::LatinLetter): on a Russian, Thai or Devanagari keyboard the key
// printed with B chooses "&Buy". One filter for the whole program, so every
// menu in it, Qt's own ones of the text boxes too.

namespace MenuLetters {

// Once, at start; again does nothing.
void Install();

} // namespace MenuLetters
