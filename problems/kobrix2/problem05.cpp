// Problem 5: a binomial divided by a number, (pm a - qm)/m = pa - q, on set 1 of
// GenerateNumbers56.
#include <string>

#include "problems/kobrix2/generators.h"
#include "problems/kobrix2/problems.h"
#include "problems/kobrix2/conventions.h"
#include "screen/cp932.h"

namespace kobrix2 {
namespace {

// T$(3) keeps "-1" here: the quotient's constant is written whole.
std::string Answer05(Drill& d) { return d.T_sa(2) + d.F_sa(1) + d.T_sa(3); }

}  // namespace

Next Problem05(Drill& d) {
  OpenKobrix2Problem(d, 5);
  GenerateNumbers56(d);
  DrawExercise(d, 0, "① ("_sj + d.T_sa(4) + d.F_sa(1) + d.T_sa(5) + ")/" + d.T_sa(1));
  return CloseKobrix2Problem(d, Answer05(d), AnswerKept::PartWithTemplates);
}

// Each term over the divisor, not yet reduced.
void Problem05Step(Drill& d) {
  const std::string& m = d.T_sa(1);
  DrawWorkedStep(d, 32,
                 "=" + StackedFraction(d.T_sa(4) + d.F_sa(1), m) + "-" +
                     StackedFraction(d.T_sa(6), m),
                 RemoveBracketAndReduce());
}

void Problem05Answer(Drill& d) { DrawWorkedResult(d, 33, "=" + Answer05(d)); }

}  // namespace kobrix2
