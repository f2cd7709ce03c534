// Problem 12: a product in letter notation with one letter squared (n a^2 b x) written out
// with "*", the squared letter as two equal factors.
#include "framework/state/drill.h"
#include "problems/varlum1/notation_draw.h"
#include "problems/varlum1/problems.h"
#include "problems/varlum1/rule_panel.h"

namespace varlum1 {
namespace {

std::string Question(drill::Drill& d) { return d.T_sa(1) + d.F_sa(5); }
std::string Answer(drill::Drill& d) { return d.T_sa(1) + "*" + d.F_sa(4); }

const NotationProblem kProblem{12, Question, Answer, true};

}  // namespace

Next Problem12(Drill& d) { return StartNotationProblem(d, kProblem); }
void Problem12Hint(Drill& d) { DrawNotationRules(d, RuleSeven::With); }
void Problem12Answer(Drill& d) { DrawNotationAnswer(d, kProblem); }

}  // namespace varlum1
