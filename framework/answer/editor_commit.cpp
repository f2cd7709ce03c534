// Committing an answer part: its text without end marks goes to KKAI_sa, its label is pulled
// up behind it, the next part's field is laid out, and in an answer of several parts each
// part is marked with a circle or a cross. After the last part the parts are joined.
#include "framework/answer/editor.h"
#include "framework/display/display.h"
#include "framework/state/drill.h"
#include "screen/cp932.h"

namespace drill {

namespace {

constexpr int kPartMarkColour = 8;

// The labels after the part: TANI_sa(k) right behind the typed text, TANI_sa(k + 1) a field
// (ten cells) further on; the pen ends directly behind TANI_sa(k), where the next part starts.
void DrawPartLabels(Drill& d, float k) {
  d.AA_s = d.TANI_sa(k);
  DrawExpression(d);
  const float next_cells = static_cast<float>(scr::KLEN(d.TANI_sa(k + 1)));
  d.X = d.X + 160;
  d.AA_s = d.TANI_sa(k + 1);
  DrawExpression(d);
  d.X = d.X - 160 - 16 * next_cells;
}

void MarkPart(Drill& d, float k) {
  const float x = d.XW_a(k), y = d.YW_a(k);
  const std::string& typed = d.KKAI_sa(k);
  if (typed == d.TKAI_sa(k, 1) || typed == d.TKAI_sa(k, 2)) {
    d.screen.CIRCLE(x - 8, y + 9, 15, kPartMarkColour);
    d.KKAI_sa(k) = d.TKAI_sa(k, 1);
    return;
  }
  d.screen.LINE(x - 16, y, x + 16, y + 27, kPartMarkColour);
  d.screen.LINE(x - 16, y + 27, x + 16, y, kPartMarkColour);
  d.CrossedParts = d.CrossedParts + 1;
}

}  // namespace

EditorStep CommitAnswerPart(Drill& d) {
  const float k = d.KOTAE_SU - d.KOTAE_SU1 + 1;
  d.XW_a(k) = d.X;
  d.YW_a(k) = d.Y;
  d.screen.LINE(d.X, d.Y - 20, d.X + 1120, d.Y + 54, 0, 2);
  // A raise requested just before this Enter belongs to the part, not to its label.
  if (d.JYOU == 1) d.JYOU = 0;
  DrawPartLabels(d, k);
  d.A_s = d.AINP_s;
  StripEndMarks(d);
  d.AINP_s = d.A_s;
  d.KKAI_sa(k) = d.AINP_s;
  d.AINP_s.clear();
  d.PartPenX.clear();
  if (d.KOTAE_SU != 1) MarkPart(d, k);
  if (d.KOTAE_SU1 == 1) {
    d.I_s.clear();
    d.AINP_s = d.KKAI_sa(1) + d.KKAI_sa(2) + d.KKAI_sa(3) + d.KKAI_sa(4) + d.KKAI_sa(5);
    return EditorStep::Leave;
  }
  d.KOTAE_SU1 = d.KOTAE_SU1 - 1;
  d.XW = d.X;
  d.YW = d.Y;
  return EditorStep::KeyLoop;
}

}  // namespace drill
