// Keyboard services outside the answer editor: emptying the keyboard, the one-line text
// reader of the start-number entry, and the test for the editor's ten special keys.
#include <algorithm>
#include <array>
#include <string>

#include "framework/answer/answer.h"
#include "framework/display/display.h"
#include "framework/state/drill.h"
#include "screen/keys.h"

namespace drill {
namespace {

// The text reader's cursor: a disc of radius 4 in the cell at the pen.
void DrawLineCursor(Drill& d, int colour) {
  d.screen.CIRCLE(d.XX + 8, d.YY + 8, 4, colour, 1, 0, 1, colour);
}

// Blinks the cursor until a key arrives; the cursor is left drawn in colour 15.
void WaitLineKey(Drill& d) {
  for (;;) {
    DrawLineCursor(d, 15);
    d.I_s = d.screen.INKEY_s();
    if (!d.I_s.empty()) return;
    DrawLineCursor(d, 0);
  }
}

// Backspace empties the whole line.
void ClearTextLine(Drill& d) {
  EraseTextLine(d);
  d.AINP_s.clear();
  d.XX = d.X1;
  d.YY = d.Y1;
  d.I_s.clear();
  // A "^" typed before the Backspace went with the line.
  d.JYOU = 0;
}

// Backspace, and Delete with it: the line holds no cursor inside it to delete at, and a
// learner who presses Delete means to take back what was typed.
bool ErasesLine(const std::string& key) {
  return key == std::string(1, scr::keys::kBackspace) || key == std::string(1, scr::keys::kDelete);
}

// A control code (an arrow key, Ctrl+L) draws nothing; collected, it would make the line
// judged differ from the line shown.
bool DrawsNothing(const std::string& key) {
  return key.size() == 1 && (static_cast<unsigned char>(key[0]) < 0x20 || key[0] == 0x7F);
}

// A key draws at most one 16-pixel cell at the pen; it is taken only while that cell ends
// inside the erase box, so that what is judged is all on view and Backspace wipes it.
bool FitsOnLine(const Drill& d) { return d.XX + 15 <= d.X1 + 368; }

// Draws the key at the pen and collects it; characters stand half a cell apart.
void EchoLineKey(Drill& d) {
  DrawLineCursor(d, 0);
  d.CCC1 = 13;
  d.X = d.XX;
  d.Y = d.YY;
  d.A_s = d.I_s;
  DrawPlainText(d);
  d.XX = d.XT - 8;
  d.AINP_s += d.I_s;
}

}  // namespace

void FlushKeys(Drill& d) {
  do {
    d.I_s = d.screen.INKEY_s();
  } while (!d.I_s.empty());
}

// The box reaches 368 pixels right of the start; the cursor behind a full line stands a few
// pixels past it and is cleared as well.
void EraseTextLine(Drill& d) {
  const float right = std::max(d.X1 + 368, d.XX + 16);
  d.screen.LINE(d.X1 - 112, d.Y1 - 10, right, d.Y1 + 20, 0, 2, 0);
}

void ReadTextLine(Drill& d) {
  d.XX = d.X;
  d.YY = d.Y;
  d.X1 = d.X;
  d.Y1 = d.Y;
  d.CCC1 = 13;  // also when Enter comes first and nothing is drawn
  // An exponent request left pending elsewhere must not raise the first typed character,
  // and one typed here must not raise the next text drawn after the line.
  d.JYOU = 0;
  for (;;) {
    WaitLineKey(d);
    if (d.I_s == std::string(1, scr::keys::kEnter)) break;
    if (ErasesLine(d.I_s)) ClearTextLine(d);
    else if (DrawsNothing(d.I_s) || !FitsOnLine(d)) continue;
    EchoLineKey(d);
  }
  d.A_s = d.AINP_s;
  d.AINP_s.clear();
  DrawLineCursor(d, 0);
  d.JYOU = 0;
}

void CheckSpecialKey(Drill& d) {
  static const std::array<std::string, 10> kSpecial = {"Q", "W", "E", "R", "T",
                                                        "@", "I", "[", "]", "S"};
  const bool found = std::find(kSpecial.begin(), kSpecial.end(), d.I_s) != kSpecial.end();
  d.FKIG = found ? 1 : 0;
}

}  // namespace drill
