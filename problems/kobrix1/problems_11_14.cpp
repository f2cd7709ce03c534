// Problems 11 to 14: the sum of ka+m and -la-n (11) and of kx-m and -lx+n (12), and the
// left expression minus the right one for the same two shapes (13, 14). Problem 11 shows the
// brackets put and removed in its step and the like terms together in its answer; 12 to 14
// show the brackets in the step and the rest in the answer.
#include "problems/kobrix1/linear_panel.h"
#include "problems/kobrix1/problems.h"
#include "problems/kobrix1/two_expressions.h"

namespace kobrix1 {
namespace {

constexpr TwoExpressionProblem kProblem11{11, 0, Operation::Sum, true};
constexpr TwoExpressionProblem kProblem12{12, 20, Operation::Sum, true};
constexpr TwoExpressionProblem kProblem13{13, 0, Operation::Difference, false};
constexpr TwoExpressionProblem kProblem14{14, 20, Operation::Difference, false};

void DrawAnswerOf12To14(Drill& d, const TwoExpressionProblem& p) {
  DrawWithoutBrackets(d, p, 33);
  DrawLikeTermsTogether(d, p, 34);
  DrawTwoExpressionResult(d, p);
}

}  // namespace

Next Problem11(Drill& d) { return StartTwoExpressions(d, kProblem11); }
Next Problem12(Drill& d) { return StartTwoExpressions(d, kProblem12); }
Next Problem13(Drill& d) { return StartTwoExpressions(d, kProblem13); }
Next Problem14(Drill& d) { return StartTwoExpressions(d, kProblem14); }

void Problem11Hint(Drill& d) { DrawLinearRules(d); }
void Problem12Hint(Drill& d) { DrawLinearRules(d); }
void Problem13Hint(Drill& d) { DrawLinearRules(d); }
void Problem14Hint(Drill& d) { DrawLinearRules(d); }

void Problem11Step(Drill& d) {
  DrawBracketedRow(d, kProblem11);
  DrawWithoutBrackets(d, kProblem11, 33);
}
void Problem12Step(Drill& d) { DrawBracketedRow(d, kProblem12); }
void Problem13Step(Drill& d) { DrawBracketedRow(d, kProblem13); }
void Problem14Step(Drill& d) { DrawBracketedRow(d, kProblem14); }

void Problem11Answer(Drill& d) {
  DrawLikeTermsTogether(d, kProblem11, 34);
  DrawTwoExpressionResult(d, kProblem11);
}
void Problem12Answer(Drill& d) { DrawAnswerOf12To14(d, kProblem12); }
void Problem13Answer(Drill& d) { DrawAnswerOf12To14(d, kProblem13); }
void Problem14Answer(Drill& d) { DrawAnswerOf12To14(d, kProblem14); }

}  // namespace kobrix1
