// Problem 14: a letter stacked over a number, written on one line with "/": L/n.
#include "framework/display/fraction_text.h"
#include "framework/state/drill.h"
#include "problems/varlum1/notation_draw.h"
#include "problems/varlum1/problems.h"
#include "problems/varlum1/rule_panel.h"

namespace varlum1 {
namespace {

std::string Question(drill::Drill& d) { return drill::StackedFraction(d.T_sa(22), d.T_sa(21)); }
// The worked answer shows this "/" outside a stacked fraction, so as the division sign.
std::string Answer(drill::Drill& d) { return d.T_sa(22) + "/" + d.T_sa(21); }

const NotationProblem kProblem{14, Question, Answer, false};

}  // namespace

Next Problem14(Drill& d) { return StartNotationProblem(d, kProblem); }
void Problem14Hint(Drill& d) { DrawNotationRules(d, RuleSeven::With); }
void Problem14Answer(Drill& d) { DrawNotationAnswer(d, kProblem); }

}  // namespace varlum1
