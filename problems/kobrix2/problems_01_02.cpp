// Problems 1 and 2: a number times a binomial, m(pa+q) = mpa+mq, and a binomial times a
// negative number, (pa-q)*(-m) = -mpa+mq; both on the numbers of GenerateNumbers12.
#include <string>

#include "problems/kobrix2/generators.h"
#include "problems/kobrix2/problems.h"
#include "problems/kobrix2/conventions.h"

namespace kobrix2 {
namespace {

std::string Answer01(Drill& d) { return d.T_sa(4) + d.F_sa(1) + "+" + d.T_sa(5); }
std::string Answer02(Drill& d) { return d.T_sa(24) + d.F_sa(21) + "+" + d.T_sa(25); }

}  // namespace

Next Problem01(Drill& d) {
  OpenKobrix2Problem(d, 1);
  GenerateNumbers12(d);
  DrawExercise(d, 0, "  " + d.T_sa(1) + "(" + d.T_sa(2) + d.F_sa(1) + "+" + d.T_sa(3) + ")");
  return CloseKobrix2Problem(d, Answer01(d), AnswerKept::PartWithTemplates);
}

void Problem01Step(Drill& d) {
  const std::string& m = d.T_sa(1);
  DrawWorkedStep(d, 32, "=" + m + "*" + d.T_sa(2) + d.F_sa(1) + "+" + m + "*" + d.T_sa(3),
                 UseDistributiveLaw());
}

void Problem01Answer(Drill& d) { DrawWorkedResult(d, 33, "=" + Answer01(d)); }

Next Problem02(Drill& d) {
  OpenKobrix2Problem(d, 2);
  GenerateNumbers12(d);
  DrawExercise(d, 0, "  (" + d.T_sa(22) + d.F_sa(21) + d.T_sa(23) + ")*(" + d.T_sa(21) + ")");
  return CloseKobrix2Problem(d, Answer02(d), AnswerKept::PartWithTemplates);
}

// The constant's own "-" stands between the two products.
void Problem02Step(Drill& d) {
  const std::string times_m = "*(" + d.T_sa(21) + ")";
  DrawWorkedStep(d, 32, "=" + d.T_sa(22) + d.F_sa(21) + times_m + d.T_sa(23) + times_m,
                 UseDistributiveLaw());
}

void Problem02Answer(Drill& d) { DrawWorkedResult(d, 33, "=" + Answer02(d)); }

}  // namespace kobrix2
