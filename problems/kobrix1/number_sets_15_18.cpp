#include "framework/answer/answer.h"
#include "framework/problem/letters.h"
#include "problems/kobrix1/monomial_number_sets.h"

namespace kobrix1 {

void MakeNumberSets15To18(drill::Drill& d) {
  static const float kFactors[4] = {2, 3, 4, 5};
  d.T_a(1) = d.screen.RND_INT(6, 2);
  d.T_a(2) = d.screen.RND_INT(6, 2);
  d.T_a(3) = d.T_a(1) * d.T_a(2);

  DrawTwoOfFour(d, kFactors, 11, 12);
  d.T_a(13) = d.T_a(11) * d.T_a(12);

  d.T_a(21) = d.screen.RND_INT(6, 2);
  d.T_a(22) = -d.screen.RND_INT(6, 2);
  d.T_a(23) = d.T_a(21) * d.T_a(22);

  DrawTwoOfFour(d, kFactors, 31, 32);
  // The dividend's coefficient is the product before the factors turn negative.
  d.T_a(33) = d.T_a(31) * d.T_a(32);
  d.T_a(32) = -d.T_a(32);
  d.T_a(31) = -d.T_a(31);

  drill::NumbersToStrings(d);
  // Set 3 shares set 1's letter and set 4 set 2's.
  drill::DrawLetterPairs(d, {&d.F_sa(1)}, {&d.F_sa(11)});
  d.F_sa(21) = d.F_sa(1);
  d.F_sa(31) = d.F_sa(11);

  // Negative factors stand in brackets in the questions; T$(32) stays bare for the step's
  // denominator, its bracketed form goes to T$(35).
  if (d.T_a(22) < 0) d.T_sa(22) = "(" + d.T_sa(22) + ")";
  if (d.T_a(32) < 0) d.T_sa(35) = "(" + d.T_sa(32) + ")";
}

}  // namespace kobrix1
