/*
 * Draws the numbers and letter pair of problems 1 to 4, then builds the shown texts from T_sa and
 * F_sa. DrawLetterTermNumbers must run before any text builder reads them.
 */
#include "problems/kobrix1/letter_terms.h"

#include "framework/answer/answer.h"
#include "framework/display/fraction_text.h"
#include "framework/problem/letters.h"
#include "problems/kobrix1/term_strings.h"

namespace kobrix1 {

void DrawLetterTermNumbers(drill::Drill& d, FirstTerm form) {
  d.T_a(1) = d.screen.RND_INT(6, 2);
  d.T_a(11) = d.T_a(1);
  // The product form gives the second letter a coefficient of -1. For example, k = 3 and m = 5
  // with letters a and b give "3a" + "-" + "b" + "-5" = "3a-b-5".
  d.T_a(2) = form == FirstTerm::Product ? -1 : 1;
  d.T_a(12) = d.T_a(2);
  d.T_a(3) = -d.screen.RND_INT(6, 2);
  d.T_a(13) = d.T_a(3);
  drill::NumbersToStrings(d);
  UnitCoefficient(d, 2, 3, "+");
  // After NumbersToStrings, which writes "0" into every F$().
  drill::DrawLetterPairs(d, {&d.F_sa(1), &d.F_sa(2)});
}

std::string FirstTermText(const drill::Drill& d, FirstTerm form) {
  if (form == FirstTerm::Product) return d.T_sa(1) + d.F_sa(1);
  // For the fraction form the letter is the numerator and k the denominator, so with k = 3 the
  // first term reads a over 3.
  return drill::StackedFraction(d.F_sa(1), d.T_sa(1));
}

std::string FirstCoefficientText(const drill::Drill& d, FirstTerm form) {
  if (form == FirstTerm::Product) return d.T_sa(1);
  return drill::StackedFraction("1", d.T_sa(1));
}

std::string LetterTermsExpression(const drill::Drill& d, FirstTerm form) {
  return FirstTermText(d, form) + d.T_sa(2) + d.F_sa(2) + d.T_sa(3);
}

std::string InstructionHead(const drill::Drill& d, FirstTerm form) {
  // Only the fraction form opens with the two blank cells.
  return (form == FirstTerm::Fraction ? "  " : "") + LetterTermsExpression(d, form);
}

}  // namespace kobrix1
