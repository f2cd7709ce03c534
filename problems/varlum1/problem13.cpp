// Problem 13: a number times a bracket, n(a+L), written out with "*": n*(a+L).
#include "framework/state/drill.h"
#include "problems/varlum1/notation_draw.h"
#include "problems/varlum1/problems.h"
#include "problems/varlum1/rule_panel.h"

namespace varlum1 {
namespace {

// T$(11) is the number string NotationDraw made from T(11), and T$(12), T$(13) are its bracket
// letters. For example, 5(a+x).
std::string Question(drill::Drill& d) {
  return d.T_sa(11) + "(" + d.T_sa(12) + "+" + d.T_sa(13) + ")";
}
// This differs from the question only by the "*" before the bracket, as in 5*(a+x).
std::string Answer(drill::Drill& d) {
  return d.T_sa(11) + "*(" + d.T_sa(12) + "+" + d.T_sa(13) + ")";
}

// Set to false, so StartNotationProblem clears the labels of answer parts 3 and 4.
const NotationProblem kProblem{13, Question, Answer, false};

}  // namespace

Next Problem13(Drill& d) { return StartNotationProblem(d, kProblem); }
void Problem13Hint(Drill& d) { DrawNotationRules(d, RuleSeven::With); }
void Problem13Answer(Drill& d) { DrawNotationAnswer(d, kProblem); }

}  // namespace varlum1
