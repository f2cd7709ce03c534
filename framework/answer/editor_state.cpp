// The answer editor's entry and its one loop. Every handler returns where the editor goes on,
// so however many keys are typed no call depth builds up; the editor is left by a return
// (Enter on the last part, Ctrl+L) or by AnswerOverflow thrown from the key loop.
#include "framework/answer/answer.h"
#include "framework/answer/editor.h"
#include "framework/state/drill.h"

namespace drill {

void EditAnswer(Drill& d) {
  d.AAY = d.Y;
  d.CCC1 = 15;
  // A raise requested before the last answer ended must not reach this one.
  d.JYOU = 0;
  d.KeyLoopX = d.KeyLoopY = -1;
  EditorStep step = RestartEditor(d);
  while (step != EditorStep::Leave)
    step = step == EditorStep::Restart ? RestartEditor(d) : EditorKeyLoop(d);
  // Nor may a raise still pending here reach whatever is drawn next (a unit, a hint).
  d.JYOU = 0;
}

// Begins the current part afresh at the pen; the caller has emptied AINP_s.
EditorStep RestartEditor(Drill& d) {
  d.AAY = d.Y;
  d.NROOT = 0;
  d.FF = 2;
  d.PartPenX.clear();
  return EditorStep::KeyLoop;
}

void DrawEditorCursor(Drill& d, int colour) {
  d.screen.CIRCLE(d.X + 8, d.Y + 8, 4, colour, 1, 0, 1, colour);
}

}  // namespace drill
