// Problem 7: a fraction whose numerator is a binomial times a multiple of its denominator,
// (pa - q)/b * kb = kp a - kq.
#include <string>

#include "framework/answer/answer.h"
#include "framework/problem/letters.h"
#include "problems/kobrix2/number_draws.h"
#include "problems/kobrix2/problems.h"
#include "problems/kobrix2/conventions.h"
#include "screen/cp932.h"

namespace kobrix2 {
namespace {

std::string Answer07(Drill& d) { return d.T_sa(7) + d.F_sa(1) + d.T_sa(8); }
std::string Numerator07(Drill& d) { return d.T_sa(3) + d.F_sa(1) + d.T_sa(4); }

}  // namespace

// k = T(1) and b = T(2) are two of 2, 3, 5, 7; p = T(3) and q = -T(4) two of the other two
// and 11, so the numerator never shares a factor with b.
Next Problem07(Drill& d) {
  OpenKobrix2Problem(d, 7);
  DrawWithoutReplacement(d, 1, 4, 11);
  d.T_a(4) = -d.T_a(4);
  d.T_a(5) = d.T_a(1) * d.T_a(2);
  d.T_a(7) = d.T_a(1) * d.T_a(3);
  d.T_a(8) = d.T_a(1) * d.T_a(4);
  drill::NumbersToStrings(d);
  drill::DrawLetterPairs(d, {&d.F_sa(1)}, {&d.F_sa(21)});
  DrawExercise(d, 32, StackedFraction(Numerator07(d), d.T_sa(2)) + "*" + d.T_sa(5));
  return CloseKobrix2Problem(d, Answer07(d), AnswerKept::Whole);
}

void Problem07Step(Drill& d) {
  DrawWorkedStep(d, 32, "=(" + Numerator07(d) + ")*" + StackedFraction(d.T_sa(5), d.T_sa(2)),
                 "約分する"_sj);
}

// The constant brings its own "-" between the two products.
void Problem07Answer(Drill& d) {
  const std::string& k = d.T_sa(1);
  DrawWorkedStep(d, 33, "=(" + Numerator07(d) + ")*" + k, "分配法則で（　）をはずす"_sj);
  DrawWorkedStep(d, 34, "=" + d.T_sa(3) + d.F_sa(1) + "*" + k + d.T_sa(4) + "*" + k);
  DrawWorkedResult(d, 35, "=" + Answer07(d));
}

}  // namespace kobrix2
