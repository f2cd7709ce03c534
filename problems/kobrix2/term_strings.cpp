/*
 * Builds signed term strings for the bracket-product problems from their numbers and digit
 * strings.
 */
#include "problems/kobrix2/term_strings.h"

#include "screen/cp932.h"

namespace kobrix2 {

void TermsToSignedStrings(drill::Drill& d) {
  for (int i : {1, 2, 3, 4, 5, 6, 8, 9, 10, 12})
    d.T_sa(20 + i) = d.T_a(i) > 0 ? "+" + d.T_sa(i) : "(" + d.T_sa(i) + ")";
  // Drops the leading "+" just added to the in-bracket coefficients.
  for (int i : {2, 5})
    if (d.T_a(i) > 0) d.T_sa(20 + i) = scr::MID_s(d.T_sa(20 + i), 2);
  for (int i : {2, 5})
    if (d.T_a(i) == 1) d.T_sa(20 + i).clear();
}

}  // namespace kobrix2
