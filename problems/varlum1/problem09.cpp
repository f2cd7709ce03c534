// Problem 9: a letter divided by a number, L÷n, written as the fraction L over n. One n-th
// times L (1/nL) is accepted too.
#include "framework/answer/answer.h"
#include "framework/display/fraction_text.h"
#include "framework/state/drill.h"
#include "problems/varlum1/conventions.h"
#include "problems/varlum1/problems.h"
#include "problems/varlum1/rule_panel.h"
#include "screen/cp932.h"

namespace varlum1 {

Next Problem09(Drill& d) {
  OpenProblem(d, 9, 448, 99);
  d.T_a(1) = d.screen.RND_INT(12, 2);
  drill::NumbersToStrings(d);
  SetLetterTable(d);
  d.P = d.screen.RND_INT(4, 1);
  d.T_sa(2) = d.X_sa(d.P);
  SetProblemGrid(d, kRowStep);
  DrawInstruction(d, NotationInstruction());
  // No fraction marker: the renderer shows the "/" as the division sign.
  DrawQuestion(d, "① "_sj + d.T_sa(2) + "/" + d.T_sa(1));
  SetAnswerSlots(d, " ① "_sj, "　　"_sj, "  ");
  StoreAnswers(d, d.T_sa(2) + "/" + d.T_sa(1), "1/" + d.T_sa(1) + d.T_sa(2));
  return drill::CloseProblem(d, drill::kNoThirdForm, "");
}

void Problem09Hint(Drill& d) { DrawNotationRules(d, RuleSeven::With); }

// Shown stacked: the stored answer's plain "/" would be drawn as a division.
void Problem09Answer(Drill& d) {
  DrawWorkedAnswer(d, "=" + drill::StackedFraction(d.T_sa(2), d.T_sa(1)));
}

}  // namespace varlum1
