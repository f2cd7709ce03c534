/*
 * Supplies what problems 8 to 10 share: the draw of m, p, q, n, r, s, the products that multiply
 * the brackets out, and the lines that collect like terms. MultiplyOutBrackets needs T(1..6)
 * filled first. DrawCollectedTerms reads T$, T$(29) and TKAI1$, so it runs after the start has set
 * them.
 */
#include "problems/kobrix2/bracket_products.h"

#include <string>

#include "framework/answer/answer.h"
#include "framework/problem/letters.h"
#include "problems/kobrix2/conventions.h"
#include "problems/kobrix2/term_strings.h"

namespace kobrix2 {

void DrawBracketDifference(drill::Drill& d) {
  d.T_a(2) = d.screen.RND_INT(9, 2);
  d.T_a(3) = d.screen.RND_INT(9, 1);
  d.T_a(5) = d.screen.RND_INT(9, 2);
  d.T_a(6) = d.screen.RND_INT(9, 1);
  d.T_a(1) = d.screen.RND_INT(3, 2);
  d.T_a(4) = d.screen.RND_INT(3, 3);
  // The draws are all positive; negating afterwards gives q, n and r their signs.
  for (int i : {3, 4, 5}) d.T_a(i) = -d.T_a(i);
}

void MultiplyOutBrackets(drill::Drill& d, int first) {
  d.T_a(7) = d.T_a(1) * d.T_a(2);
  d.T_a(8) = d.T_a(1) * d.T_a(3);
  d.T_a(10) = d.T_a(4) * d.T_a(6);
  d.T_a(9) = d.T_a(4) * d.T_a(5);
  // T(11) and T(12) must come after T(9) and T(10), which they read.
  d.T_a(11) = d.T_a(first) + d.T_a(9);
  d.T_a(12) = d.T_a(first + 1) + d.T_a(10);
  drill::NumbersToStrings(d);
  TermsToSignedStrings(d);
  drill::DrawLetterPairs(d, {&d.F_sa(1)}, {&d.F_sa(21)});
}

void DrawCollectedTerms(drill::Drill& d, int coefficient, int constant, int second_constant) {
  const std::string first = d.T_sa(coefficient) + d.F_sa(1);
  const std::string second = d.T_sa(29) + d.F_sa(1);
  const std::string& q = d.T_sa(constant);
  const std::string& s = d.T_sa(second_constant);
  DrawWorkedStep(d, 33, "=" + first + q + second + s, Simplify());
  DrawWorkedStep(d, 34, "=" + first + second + q + s);
  DrawWorkedResult(d, 35, "=" + d.TKAI1_s);
}

}  // namespace kobrix2
