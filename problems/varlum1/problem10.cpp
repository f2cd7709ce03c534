// Problem 10: a difference of two letters divided by a number, (L1-L2)÷n, written as the
// fraction L1-L2 over n. One n-th times the bracket is accepted too. Answers are judged by
// their typed text, so L1-L2/n typed on one line counts as the fraction.
#include "framework/answer/answer.h"
#include "framework/display/fraction_text.h"
#include "framework/state/drill.h"
#include "problems/varlum1/conventions.h"
#include "problems/varlum1/problems.h"
#include "problems/varlum1/rule_panel.h"
#include "screen/cp932.h"

namespace varlum1 {
namespace {

std::string Difference(drill::Drill& d) { return d.T_sa(13) + "-" + d.T_sa(14); }

}  // namespace

Next Problem10(Drill& d) {
  OpenProblem(d, 10, 448, 99);
  d.T_a(11) = d.screen.RND_INT(12, 2);
  drill::NumbersToStrings(d);
  // The two picks are not kept: P holds each in turn.
  DrawTwoLetters(d, d.P, d.P, d.T_sa(13), d.T_sa(14));
  SetProblemGrid(d, kRowStep);
  DrawInstruction(d, NotationInstruction());
  DrawQuestion(d, "① ("_sj + Difference(d) + ")/" + d.T_sa(11));
  SetAnswerSlots(d, " ① "_sj, "　　"_sj, "  ");
  StoreAnswers(d, Difference(d) + "/" + d.T_sa(11), "1/" + d.T_sa(11) + "(" + Difference(d) + ")");
  return drill::CloseProblem(d, drill::kNoThirdForm, "");
}

void Problem10Hint(Drill& d) { DrawNotationRules(d, RuleSeven::With); }

void Problem10Answer(Drill& d) {
  DrawWorkedAnswer(d, "=" + drill::StackedFraction(Difference(d), d.T_sa(11)));
}

}  // namespace varlum1
