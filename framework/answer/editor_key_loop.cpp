// The editor's key loop: clears the rest of the line when the pen arrives at the end of the
// field, abandons the attempt when the line is full, blinks the cursor until a key comes and
// hands the key on.
#include <string>

#include "framework/answer/editor.h"
#include "framework/state/drill.h"
#include "framework/state/entry.h"
#include "screen/keys.h"

namespace drill {

namespace {

constexpr float kFieldCells = 160;  // pen offset from XW at which the field is full
constexpr float kLineEnd = 1120;    // pen x at which the attempt is abandoned

// The text after the field stands where the typing runs on: clear it once, when the pen on
// the main line gets there. A fraction's placeholder or part cells right of the pen stay.
void ClearFieldEnd(Drill& d) {
  const bool arrived = d.X != d.KeyLoopX || d.Y != d.KeyLoopY;
  d.KeyLoopX = d.X;
  d.KeyLoopY = d.Y;
  if (arrived && d.FF == 2 && d.X == d.XW + kFieldCells)
    d.screen.LINE(d.X, d.Y - 16, d.X + 960, d.Y + 54, 0, 2);
}

}  // namespace

EditorStep EditorKeyLoop(Drill& d) {
  ClearFieldEnd(d);
  if (d.X >= kLineEnd) {
    d.AINP_s.clear();
    d.JYOU = 0;
    throw AnswerOverflow{};
  }
  // Nothing changes while no key comes, so the two tests above need not run again.
  for (;;) {
    DrawEditorCursor(d, 15);
    d.I_s = d.screen.INKEY_s();
    if (!d.I_s.empty()) break;
    DrawEditorCursor(d, 0);
  }
  if (d.I_s == std::string(1, scr::keys::kCtrlL)) {
    d.AINP_s.clear();
    return EditorStep::Leave;
  }
  return DispatchEditorKey(d);
}

}  // namespace drill
