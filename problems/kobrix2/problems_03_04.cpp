// Problems 3 and 4: a fraction times a binomial whose terms the denominator divides,
// (p/q)(-qr a + qs) = -pr a + ps, and the same with a negative fraction, -(p/q)(-qr a + qs)
// = pr a - ps. Twins on GenerateNumbers34: problem 3 shows set 1, problem 4 set 2.
#include <string>

#include "problems/kobrix2/generators.h"
#include "problems/kobrix2/problems.h"
#include "problems/kobrix2/conventions.h"

namespace kobrix2 {
namespace {

// Where a twin's numbers stand. Problem 3's products are joined by "+"; problem 4 joins them
// with nothing, as its fraction, its first factor and its constant bring their own "-".
struct Twin {
  int base;      // set 1 in T(1..8), set 2 in T(21..28)
  int fraction;  // X$(1) or X$(2)
  const char* join;
};
constexpr Twin kProblem03{0, 1, "+"};
constexpr Twin kProblem04{20, 2, ""};

const std::string& T(Drill& d, const Twin& t, int i) { return d.T_sa(t.base + i); }
const std::string& Letter(Drill& d, const Twin& t) { return d.F_sa(t.base + 1); }

std::string Answer(Drill& d, const Twin& t) {
  return T(d, t, 7) + Letter(d, t) + t.join + T(d, t, 8);
}

Next Start(Drill& d, float k, const Twin& t) {
  OpenKobrix2Problem(d, k);
  GenerateNumbers34(d);
  DrawExercise(
      d, 0, "  " + d.X_sa(t.fraction) + "(" + T(d, t, 5) + Letter(d, t) + "+" + T(d, t, 6) + ")");
  return CloseKobrix2Problem(d, Answer(d, t), AnswerKept::PartWithTemplates);
}

// The fraction times each term of the bracket.
void Step(Drill& d, const Twin& t) {
  const std::string& f = d.X_sa(t.fraction);
  DrawWorkedStep(d, 32,
                 "=" + f + "*(" + T(d, t, 5) + Letter(d, t) + ")" + t.join + f + "*" + T(d, t, 6),
                 RemoveBracketAndReduce());
}

// The products with the denominator cancelled, then the result.
void WorkedAnswer(Drill& d, const Twin& t) {
  const std::string& p = T(d, t, 1);
  DrawWorkedStep(d, 33,
                 "=" + p + "*(" + T(d, t, 3) + Letter(d, t) + ")" + t.join + p + "*" + T(d, t, 4));
  DrawWorkedResult(d, 34, "=" + Answer(d, t));
}

}  // namespace

Next Problem03(Drill& d) { return Start(d, 3, kProblem03); }
void Problem03Step(Drill& d) { Step(d, kProblem03); }
void Problem03Answer(Drill& d) { WorkedAnswer(d, kProblem03); }

Next Problem04(Drill& d) { return Start(d, 4, kProblem04); }
void Problem04Step(Drill& d) { Step(d, kProblem04); }
void Problem04Answer(Drill& d) { WorkedAnswer(d, kProblem04); }

}  // namespace kobrix2
