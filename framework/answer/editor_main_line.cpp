// A character typed on the main line: drawn at the pen under the overline of an open root,
// appended to AINP_s as typed.
#include "framework/answer/editor.h"
#include "framework/display/display.h"
#include "framework/state/drill.h"

namespace drill {

EditorStep TypeMainLineChar(Drill& d) {
  DrawEditorCursor(d, 0);
  // The root sign's own cell gets no overline: 11 turns into 1 only after the first test.
  if (d.NROOT == 1) DrawRootBar(d);
  if (d.NROOT == 11) {
    DrawRootBarNext(d);
    d.NROOT = 1;
  }
  if (d.NROOT == 2 || d.NROOT == 22) DrawBigRootBar(d);
  const float pen_before = d.X;
  d.A_s = d.I_s;
  DrawPlainText(d);
  // A tall root key typed as a raised character drew no sign; the root is open all the same,
  // and a pending 22 would keep shifting every later overline one cell right.
  if (d.NROOT == 22) d.NROOT = 2;
  d.X = d.XT;
  d.Y = d.AAY;
  d.AINP_s += d.I_s;
  d.PartPenX.push_back(pen_before);
  d.FF = 2;
  return EditorStep::KeyLoop;
}

}  // namespace drill
