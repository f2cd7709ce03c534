// Problem 11: a product plus a quotient, L1×n+L2÷m, written by the notation rules as
// n L1 + L2 over m. The fraction written as a coefficient (n L1 + 1/m L2) is accepted too.
#include "framework/answer/answer.h"
#include "framework/display/fraction_text.h"
#include "framework/state/drill.h"
#include "problems/varlum1/conventions.h"
#include "problems/varlum1/problems.h"
#include "problems/varlum1/rule_panel.h"
#include "screen/cp932.h"

namespace varlum1 {

Next Problem11(Drill& d) {
  OpenProblem(d, 11, 448, 99);
  d.T_a(21) = d.screen.RND_INT(12, 2);
  d.T_a(22) = d.screen.RND_INT(12, 2);
  drill::NumbersToStrings(d);
  DrawTwoLetters(d, d.B, d.P, d.T_sa(23), d.T_sa(24));
  SetProblemGrid(d, kRowStep);
  DrawInstruction(d, NotationInstruction());
  DrawQuestion(d, "① "_sj + d.T_sa(23) + "*" + d.T_sa(21) + "+" + d.T_sa(24) + "/" + d.T_sa(22));
  SetAnswerSlots(d, " ① "_sj, "　　"_sj, "  ");
  const std::string product = d.T_sa(21) + d.T_sa(23);
  StoreAnswers(d, product + "+" + d.T_sa(24) + "/" + d.T_sa(22),
               product + "+1/" + d.T_sa(22) + d.T_sa(24));
  return drill::CloseProblem(d, drill::kNoThirdForm, "");
}

void Problem11Hint(Drill& d) { DrawNotationRules(d, RuleSeven::With); }

void Problem11Answer(Drill& d) {
  DrawWorkedAnswer(
      d, "=" + d.T_sa(21) + d.T_sa(23) + "+" + drill::StackedFraction(d.T_sa(24), d.T_sa(22)));
}

}  // namespace varlum1
