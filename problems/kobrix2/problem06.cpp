// Problem 6: a binomial divided by a fraction, (cq a + qd)/(q/p) = pc a + pd, turned into a
// product with the reciprocal; on set 2 of GenerateNumbers56.
#include <string>

#include "problems/kobrix2/generators.h"
#include "problems/kobrix2/problems.h"
#include "problems/kobrix2/conventions.h"
#include "screen/cp932.h"

namespace kobrix2 {
namespace {

std::string Answer06(Drill& d) { return d.T_sa(27) + d.F_sa(21) + "+" + d.T_sa(28); }
std::string Bracket06(Drill& d) { return d.T_sa(25) + d.F_sa(21) + "+" + d.T_sa(26); }

}  // namespace

// Accepts its answer only: no template strings, unlike problems 1 to 5.
Next Problem06(Drill& d) {
  OpenKobrix2Problem(d, 6);
  GenerateNumbers56(d);
  DrawExercise(d, 0, "② ("_sj + Bracket06(d) + ")/" + d.X_sa(2));
  return CloseKobrix2Problem(d, Answer06(d), AnswerKept::PartAlone);
}

void Problem06Step(Drill& d) {
  const std::string& reciprocal = d.X_sa(3);
  DrawWorkedStep(d, 32, "=(" + Bracket06(d) + ")*" + reciprocal, "逆数にしてかける"_sj);
  DrawWorkedStep(
      d, 33, "=" + d.T_sa(25) + d.F_sa(21) + "*" + reciprocal + "+" + d.T_sa(26) + "*" + reciprocal,
      RemoveBracketAndReduce());
}

// T$(23) is a bare "-" for -1, so the letter then follows the minus alone.
void Problem06Answer(Drill& d) {
  const std::string& p = d.T_sa(21);
  DrawWorkedStep(d, 34, "=" + d.T_sa(23) + d.F_sa(21) + "*" + p + "+" + d.T_sa(24) + "*" + p);
  DrawWorkedResult(d, 35, "=" + Answer06(d));
}

}  // namespace kobrix2
