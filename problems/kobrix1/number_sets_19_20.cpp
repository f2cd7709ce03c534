#include "framework/answer/answer.h"
#include "framework/display/fraction_text.h"
#include "framework/problem/letters.h"
#include "problems/kobrix1/monomial_number_sets.h"

namespace kobrix1 {
namespace {

// The set from T(first): p, q, r, q * r, then p * r with the set's sign.
void DrawFractionSet(drill::Drill& d, int first, float sign) {
  static const float kPrimes[4] = {2, 3, 5, 7};
  DrawTwoOfFour(d, kPrimes, first, first + 1);
  d.T_a(first + 2) = d.screen.RND_INT(3, 2);
  d.T_a(first + 3) = d.T_a(first + 1) * d.T_a(first + 2);
  d.T_a(first + 4) = sign * d.T_a(first) * d.T_a(first + 2);
}

}  // namespace

// X$(1..4) are fractions in display form ("ﾀ3/2ﾀ", "-ﾀ3/2ﾀ"): p and q are different primes,
// so none reduces.
void MakeNumberSets19To20(drill::Drill& d) {
  DrawFractionSet(d, 1, 1);
  d.X_sa(1) = drill::ReducedFractionText(d, d.T_a(2), d.T_a(1));
  d.X_sa(2) = drill::ReducedFractionText(d, d.T_a(1), d.T_a(2));
  DrawFractionSet(d, 21, -1);
  d.X_sa(3) = drill::ReducedFractionText(d, -d.T_a(22), d.T_a(21));
  d.X_sa(4) = drill::ReducedFractionText(d, -d.T_a(21), d.T_a(22));

  drill::NumbersToStrings(d);
  drill::DrawLetterPairs(d, {&d.F_sa(1)}, {&d.F_sa(21)});
}

}  // namespace kobrix1
