/*
 * Fills the number sets of kobrix2's twin problems. Each generator draws its values into T,
 * derives the products from them, then writes T$, the X$ fractions and the letters. The order
 * matters: the numbers first, then the fraction texts, then NumbersToStrings and the letters. The
 * unit-coefficient rewrites come last because they patch strings that NumbersToStrings wrote.
 */
#include "problems/kobrix2/generators.h"

#include <string>

#include "framework/answer/answer.h"
#include "framework/display/fraction_text.h"
#include "framework/problem/letters.h"
#include "problems/kobrix2/number_draws.h"
#include "problems/kobrix2/conventions.h"

namespace kobrix2 {
namespace {

using drill::Drill;

// Four different values into T(base + 1 .. base + 4), signs changed, then the products of a
// fraction T(base+1)/T(base+2) with the bracket T(base+2)(T(base+3)a + T(base+4)).
void DrawBracketSet(Drill& d, int base, bool negate_first) {
  DrawWithoutReplacement(d, base + 1, 4, 1);
  // T(i) addresses T(base + i), so one body serves both set 1 (base 0) and set 2 (base 20).
  auto T = [&d, base](int i) -> float& { return d.T_a(base + i); };
  if (negate_first) T(1) = -T(1);
  T(3) = -T(3);
  // With T2 = 3, T3 = -5 and T4 = 2, the bracket products are T5 = -15 and T6 = 6.
  T(5) = T(3) * T(2);
  T(6) = T(2) * T(4);
  T(7) = T(1) * T(3);
  T(8) = T(1) * T(4);
}

}  // namespace

void GenerateNumbers12(Drill& d) {
  for (int i = 1; i <= 3; ++i) d.T_a(i) = d.screen.RND_INT(8, 2);
  d.T_a(4) = d.T_a(1) * d.T_a(2);
  d.T_a(5) = d.T_a(1) * d.T_a(3);
  // The minus outside the draw makes T(21) and T(23) run from -9 to -2.
  d.T_a(21) = -d.screen.RND_INT(8, 2);
  d.T_a(22) = d.screen.RND_INT(9, 2);
  d.T_a(23) = -d.screen.RND_INT(8, 2);
  d.T_a(24) = d.T_a(21) * d.T_a(22);
  d.T_a(25) = d.T_a(21) * d.T_a(23);
  drill::NumbersToStrings(d);
  drill::DrawLetterPairs(d, {&d.F_sa(1)}, {&d.F_sa(21)});
}

void GenerateNumbers34(Drill& d) {
  DrawBracketSet(d, 0, false);
  d.X_sa(1) = drill::ReducedFractionText(d, d.T_a(1), d.T_a(2));
  DrawBracketSet(d, 20, true);
  d.X_sa(2) = drill::ReducedFractionText(d, d.T_a(21), d.T_a(22));
  drill::NumbersToStrings(d);
  drill::DrawLetterPairs(d, {&d.F_sa(1)}, {&d.F_sa(21)});
  // This runs after NumbersToStrings, whose plain digits it overwrites.
  RewriteUnitCoefficient(d, 3);
  RewriteUnitCoefficient(d, 23);
}

void GenerateNumbers56(Drill& d) {
  DrawWithoutReplacement(d, 1, 3, 1);
  d.T_a(3) = -d.T_a(3);
  d.T_a(4) = d.T_a(1) * d.T_a(2);
  d.T_a(5) = d.T_a(1) * d.T_a(3);
  d.T_a(6) = -d.T_a(5);
  DrawBracketSet(d, 20, false);
  // X$(2) is T22/T21, the reciprocal of X$(3).
  d.X_sa(2) = drill::ReducedFractionText(d, d.T_a(22), d.T_a(21));
  d.X_sa(3) = drill::ReducedFractionText(d, d.T_a(21), d.T_a(22));
  drill::NumbersToStrings(d);
  drill::DrawLetterPairs(d, {&d.F_sa(1)}, {&d.F_sa(21)});
  RewriteUnitCoefficient(d, 23);
}

}  // namespace kobrix2
