// Problem 8: a bracketed sum times a number, (a+L)*n, written n(a+L) by the notation rules.
#include "framework/answer/answer.h"
#include "problems/varlum1/conventions.h"
#include "problems/varlum1/problems.h"
#include "problems/varlum1/rule_panel.h"
#include "screen/cp932.h"

namespace varlum1 {

Next Problem08(Drill& d) {
  OpenProblem(d, 8, 448, 99);
  d.T_a(21) = d.screen.RND_INT(12, 2);  // n, 2 to 13
  drill::NumbersToStrings(d);
  SetLetterTable(d);
  d.P = d.screen.RND_INT(4, 2);  // b, x, y or c: never a, which always stands first
  d.T_sa(23) = d.X_sa(d.P);
  d.T_sa(22) = d.X_sa(1);
  SetProblemGrid(d, kRowStep);
  const auto& T = d.T_sa;
  DrawInstruction(d, NotationInstruction());
  DrawQuestion(d, "① ("_sj + T(22) + "+" + T(23) + ")*" + T(21));
  SetAnswerSlots(d, " ① "_sj, "　"_sj, "  ");
  StoreAnswers(d, T(21) + "(" + T(22) + "+" + T(23) + ")", "");
  return drill::CloseProblem(d, drill::kNoThirdForm, "");
}

void Problem08Hint(Drill& d) { DrawNotationRules(d, RuleSeven::With); }
void Problem08Answer(Drill& d) { DrawWorkedAnswer(d, "=" + d.TKAI_sa(1, 1)); }

}  // namespace varlum1
