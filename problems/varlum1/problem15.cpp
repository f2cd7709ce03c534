// Problem 15, the last of the set: n L1 + L2 over m, written out with "*" and "/":
// n*L1+L2/m.
#include "framework/display/fraction_text.h"
#include "framework/state/drill.h"
#include "problems/varlum1/notation_draw.h"
#include "problems/varlum1/problems.h"
#include "problems/varlum1/rule_panel.h"

namespace varlum1 {
namespace {

std::string Question(drill::Drill& d) {
  return d.T_sa(31) + d.T_sa(33) + "+" + drill::StackedFraction(d.T_sa(34), d.T_sa(32));
}
std::string Answer(drill::Drill& d) {
  return d.T_sa(31) + "*" + d.T_sa(33) + "+" + d.T_sa(34) + "/" + d.T_sa(32);
}

const NotationProblem kProblem{15, Question, Answer, false};

}  // namespace

Next Problem15(Drill& d) { return StartNotationProblem(d, kProblem); }
void Problem15Hint(Drill& d) { DrawNotationRules(d, RuleSeven::With); }
void Problem15Answer(Drill& d) { DrawNotationAnswer(d, kProblem); }

}  // namespace varlum1
