#pragma once
// What the window's keyboard events mean to the drills.
#include <string>
#include <string_view>

namespace scr {

// The bytes that committed text stands for: printable ASCII as itself, the full-width forms
// U+FF01-U+FF5E and the ideographic space folded to their ASCII byte; anything else dropped.
std::string FoldTextInput(std::string_view utf8);

// A key press that gives no text: its code (Enter 13, Backspace 8, Delete 127, Ctrl+L 12,
// arrows 28-31), or 1000 + n for function key n, or -1 for a key that means nothing here.
// sym is an SDL key code, ctrl whether a Control key is held.
constexpr int kFunctionKeyBase = 1000;
int KeyPressCode(int sym, bool ctrl);

}  // namespace scr
