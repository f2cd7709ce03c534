// Problems 9 and 10: a bracket product minus a second one, m(pa-q)-n(-ra+s), and the same
// with a unit fraction before the first bracket, (1/m)(mp a - mq)-n(-ra+s); one draw of the
// numbers, two ways of summing them.
#include <string>

#include "problems/kobrix2/bracket_products.h"
#include "problems/kobrix2/problems.h"
#include "problems/kobrix2/conventions.h"

namespace kobrix2 {
namespace {

std::string Answer(Drill& d) { return d.T_sa(11) + d.F_sa(1) + d.T_sa(12); }

// -n(-ra+s), the second bracket product: -n brings the minus between the two.
std::string SecondProduct(Drill& d) {
  return d.T_sa(4) + "(" + d.T_sa(5) + d.F_sa(1) + d.T_sa(26) + ")";
}

// -n*(-ra)-n*s.
std::string SecondProductOut(Drill& d) {
  const std::string& n = d.T_sa(4);
  return n + "*(" + d.T_sa(5) + d.F_sa(1) + ")" + n + "*" + d.T_sa(6);
}

std::string UnitFraction(Drill& d) { return StackedFraction("1", d.T_sa(1)); }

}  // namespace

Next Problem09(Drill& d) {
  OpenKobrix2Problem(d, 9);
  DrawBracketDifference(d);
  MultiplyOutBrackets(d, 7);
  DrawExercise(d, 32,
               d.T_sa(1) + "(" + d.T_sa(22) + d.F_sa(1) + d.T_sa(3) + ")" + SecondProduct(d));
  return CloseKobrix2Problem(d, Answer(d), AnswerKept::Whole);
}

void Problem09Step(Drill& d) {
  DrawWorkedStep(d, 32,
                 "=" + d.T_sa(1) + "*" + d.T_sa(22) + d.F_sa(1) + d.T_sa(21) + "*" + d.T_sa(23) +
                     SecondProductOut(d),
                 RemoveBracketsByTheLaw());
}

void Problem09Answer(Drill& d) { DrawCollectedTerms(d, 7, 8, 10); }

// The answer adds the first product divided by m: T(11) = p + nr, T(12) = -q - ns.
Next Problem10(Drill& d) {
  OpenKobrix2Problem(d, 10);
  DrawBracketDifference(d);
  MultiplyOutBrackets(d, 2);
  DrawExercise(d, 32,
               UnitFraction(d) + "(" + d.T_sa(7) + d.F_sa(1) + d.T_sa(8) + ")" + SecondProduct(d));
  for (int k = 1; k <= 4; ++k) d.TKAI_sa(k, 2).clear();
  return CloseKobrix2Problem(d, Answer(d), AnswerKept::Whole);
}

void Problem10Step(Drill& d) {
  const std::string f = UnitFraction(d);
  DrawWorkedStep(
      d, 32,
      "=" + f + "*" + d.T_sa(7) + d.F_sa(1) + "+" + f + "*" + d.T_sa(28) + SecondProductOut(d),
      RemoveBracketsByTheLaw());
}

void Problem10Answer(Drill& d) { DrawCollectedTerms(d, 2, 3, 10); }

}  // namespace kobrix2
