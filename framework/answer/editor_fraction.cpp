// Typing a stacked fraction, denominator first: the characters of each part in their row
// around the placeholder bar, the move to the numerator, and the finished fraction drawn
// stacked and added to AINP_s in its typed form.
#include <algorithm>
#include <string>

#include "framework/answer/editor.h"
#include "framework/display/display.h"
#include "framework/state/drill.h"
#include "screen/cp932.h"

namespace drill {

namespace {

constexpr float kDenominatorRow = 15;  // pen row below AAY
constexpr float kNumeratorRow = -12;   // pen row above AAY

// One character into a fraction part: the small root's overline as the root state asks (a
// tall root gets none inside a part), a pending "^" stored before the character, and one
// cell whatever was drawn.
EditorStep TypePartChar(Drill& d, std::string& part, float row, float mode) {
  DrawEditorCursor(d, 0);
  if (d.NROOT == 1) DrawRootBar(d);
  if (d.NROOT == 11) {
    DrawRootBarNext(d);
    d.NROOT = 1;
  }
  if (d.JYOU == 2) {
    part += "^";
    d.JYOU = 1;
  }
  // The tall root key opens its root here and shows the small sign, as the finished fraction
  // shows it: the tall sign would reach 10 px above the answer line from the numerator and
  // across the bar from the denominator, where no erase of the editor or the next attempt
  // reaches.
  if (d.NROOT == 22) d.NROOT = 2;
  const float pen_before = d.X;
  d.Y = d.AAY + row;
  d.A_s = d.I_s;
  DrawPlainText(d);
  d.X = pen_before + 16;
  d.Y = d.AAY + row;
  part += d.I_s;
  d.FF = mode;
  return EditorStep::KeyLoop;
}

// The provisional drawing reaches one cell past the pen of the longer part (a root sign's
// overline runs over the next cell); the finished fraction is never wider than that.
float ProvisionalWidth(const Drill& d) {
  return std::max(320.f, std::max(d.X, d.UBXO) - d.UBX + 16);
}

// Every "^" out of a part, through StripCaret (in and out through A_s).
void StripCaretFrom(Drill& d, std::string& part) {
  d.A_s = part;
  StripCaret(d);
  part = d.A_s;
}

}  // namespace

EditorStep TypeDenominatorChar(Drill& d) { return TypePartChar(d, d.UB_s, kDenominatorRow, 3); }

EditorStep TypeNumeratorChar(Drill& d) { return TypePartChar(d, d.UC_s, kNumeratorRow, 1); }

EditorStep StartNumeratorEntry(Drill& d) {
  DrawEditorCursor(d, 0);
  d.UC_s.clear();
  d.FF = 1;
  d.X = d.UBX;
  d.Y = d.AAY + kNumeratorRow;
  return EditorStep::KeyLoop;
}

// Both parts end with their end mark "ﾝ" here. The marks and the "^" before raised
// characters shape the drawing; AINP_s receives the parts without "^", between end marks,
// numerator first: "ﾝ" numerator "/" denominator "ﾝ".
EditorStep FinishFractionEntry(Drill& d) {
  d.screen.LINE(d.UBX, d.AAY - 18, d.UBX + ProvisionalWidth(d), d.AAY + 30, 0, 2);
  // A tall root opened inside a part ends with the fraction like a small one: the tall
  // overline over every bar cell is for a root opened before the fraction, and with a root
  // sign in a part the root state is that part's.
  const bool sign_in_part =
      d.UC_s.find('!') != std::string::npos || d.UB_s.find('!') != std::string::npos;
  if (sign_in_part && d.NROOT == 2) d.NROOT = 0;
  d.X = d.UBX;
  d.Y = d.AAY;
  d.A_s = d.UC_s + "/" + d.UB_s;
  DrawFraction(d);
  StripCaretFrom(d, d.UC_s);
  StripCaretFrom(d, d.UB_s);
  const std::string stored = "ﾝ"_sj + d.UC_s + "/" + d.UB_s + "ﾝ"_sj;
  d.AINP_s += stored;
  d.PartPenX.insert(d.PartPenX.end(), stored.size(), d.UBX);
  d.X = d.XT;
  d.Y = d.AAY;
  d.FF = 2;
  return EditorStep::KeyLoop;
}

}  // namespace drill
