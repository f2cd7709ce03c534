// What a key means in the current typing mode (FF: 2 main line, 3 denominator, 1 numerator),
// and the start of a stacked fraction with F1.
#include <string>

#include "framework/answer/editor.h"
#include "framework/display/display.h"
#include "framework/state/drill.h"
#include "screen/cp932.h"
#include "screen/keys.h"

namespace drill {

namespace {

bool IsKey(const std::string& s, char code) { return s.size() == 1 && s[0] == code; }

// One printable byte from "!" to "~". Longer key strings are not typed: the editor's texts
// hold one-byte characters only.
bool IsTypedChar(const std::string& s) {
  return s.size() == 1 && s[0] >= '!' && s[0] <= '~';
}

}  // namespace

// The tests run in this order: "!" and "#" set the root request and still go on to be typed
// (both as "!"); "^" only requests a raise; the rest go to their handler or are ignored.
EditorStep DispatchEditorKey(Drill& d) {
  if (d.I_s == "\\" && d.FF == 2) return StartFractionEntry(d);
  if (d.I_s == "!") d.NROOT = 11;
  if (d.I_s == "#") {
    d.NROOT = 22;
    d.I_s = "!";
  }
  if (d.I_s == "^") {
    d.JYOU = d.FF == 2 ? 1 : 2;
    return EditorStep::KeyLoop;
  }
  if (IsKey(d.I_s, scr::keys::kEnter)) return EditorEnterKey(d);
  if (IsKey(d.I_s, scr::keys::kBackspace) || IsKey(d.I_s, scr::keys::kDelete))
    return EditorBackspaceKey(d);
  if (IsTypedChar(d.I_s)) return DispatchTypedChar(d);
  return EditorStep::KeyLoop;
}

EditorStep DispatchTypedChar(Drill& d) {
  if (d.FF == 1) return TypeNumeratorChar(d);
  if (d.FF == 3) return TypeDenominatorChar(d);
  return TypeMainLineChar(d);
}

// F1 on the main line: three bar cells as a placeholder at the pen, and the denominator is
// typed first, on the row below the bar. Nothing enters AINP_s until the fraction is done.
EditorStep StartFractionEntry(Drill& d) {
  DrawEditorCursor(d, 0);
  d.Y = d.AAY;
  // A raise requested just before F1 would show the first placeholder cell as a raw marker.
  if (d.JYOU == 1) d.JYOU = 0;
  d.A_s = "ﾀﾀﾀ"_sj;
  DrawPlainText(d);
  d.UBX = d.X;
  d.UB_s.clear();
  d.FF = 3;
  d.Y = d.AAY + 15;
  return EditorStep::KeyLoop;
}

}  // namespace drill
