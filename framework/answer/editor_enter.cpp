// Enter in the answer editor: closes an open root, moves from the denominator to the
// numerator, finishes a fraction, or commits the part typed on the main line.
#include <string>

#include "framework/answer/editor.h"
#include "framework/state/drill.h"
#include "screen/cp932.h"

namespace drill {

namespace {

bool EndsWith(const std::string& s, const std::string& tail) {
  return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

EditorStep EnterOnMainLine(Drill& d) {
  if (d.AINP_s.empty()) return EditorStep::KeyLoop;
  if (d.NROOT == 0) return CommitAnswerPart(d);
  // A small or tall root closes and nothing is stored; the next Enter commits. A tall root
  // key typed as a raised character (22) closes the same way instead of leaving the editor
  // with the part uncommitted.
  d.NROOT = 0;
  return EditorStep::KeyLoop;
}

EditorStep EnterInDenominator(Drill& d) {
  if (d.UB_s.empty()) return EditorStep::KeyLoop;
  // Back from the numerator the denominator still ends with its mark: one is enough.
  if (!EndsWith(d.UB_s, "ﾝ"_sj)) d.UB_s += "ﾝ"_sj;
  d.UBXO = d.X;
  return StartNumeratorEntry(d);
}

EditorStep EnterInNumerator(Drill& d) {
  if (d.UC_s.empty()) return EditorStep::KeyLoop;
  d.UC_s += "ﾝ"_sj;
  return FinishFractionEntry(d);
}

}  // namespace

EditorStep EditorEnterKey(Drill& d) {
  DrawEditorCursor(d, 0);
  if (d.FF == 2) return EnterOnMainLine(d);
  // In a fraction part only a small root is closed by an Enter of its own.
  if (d.NROOT == 1) {
    d.NROOT = 0;
    return EditorStep::KeyLoop;
  }
  return d.FF == 3 ? EnterInDenominator(d) : EnterInNumerator(d);
}

}  // namespace drill
