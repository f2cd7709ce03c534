// Problem 8: the sum of two bracket products with positive numbers, m(pa+q)+n(ra+s).
#include <string>

#include "problems/kobrix2/bracket_products.h"
#include "problems/kobrix2/problems.h"
#include "problems/kobrix2/conventions.h"

namespace kobrix2 {

// All six drawn from 1 to 9, then m redrawn from 2 to 4 and n from 3 to 5.
Next Problem08(Drill& d) {
  OpenKobrix2Problem(d, 8);
  for (int i = 1; i <= 6; ++i) d.T_a(i) = d.screen.RND_INT(9, 1);
  d.T_a(1) = d.screen.RND_INT(3, 2);
  d.T_a(4) = d.screen.RND_INT(3, 3);
  MultiplyOutBrackets(d, 7);
  const std::string& a = d.F_sa(1);
  DrawExercise(d, 32,
               d.T_sa(1) + "(" + d.T_sa(22) + a + d.T_sa(23) + ")" + d.T_sa(24) + "(" + d.T_sa(25) +
                   a + d.T_sa(26) + ")");
  return CloseKobrix2Problem(d, d.T_sa(11) + a + d.T_sa(32), AnswerKept::Whole);
}

// m*pa+m*q+n*ra+n*s, p and r left out when 1.
void Problem08Step(Drill& d) {
  const std::string& a = d.F_sa(1);
  const std::string& n = d.T_sa(24);
  DrawWorkedStep(d, 32,
                 "=" + d.T_sa(1) + "*" + d.T_sa(22) + a + d.T_sa(21) + "*" + d.T_sa(3) + n + "*" +
                     d.T_sa(25) + a + n + "*" + d.T_sa(6),
                 RemoveBracketsByTheLaw());
}

void Problem08Answer(Drill& d) { DrawCollectedTerms(d, 7, 28, 30); }

}  // namespace kobrix2
