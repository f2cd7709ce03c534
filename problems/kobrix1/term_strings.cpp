/*
 * Patches the T$ strings to match the numbers in T. MakeSetTermStrings fixes the order: signs
 * first, then the leading "+" removed, then unit coefficients, then zero terms.
 */
#include "problems/kobrix1/term_strings.h"

namespace kobrix1 {

void SignPrefix(drill::Drill& d, int from, int to) {
  for (d.II = from; d.II <= to; ++d.II)
    if (d.T_a(d.II) > 0) d.T_sa(d.II) = "+" + d.T_sa(d.II);
}

void DropLeadingPlus(drill::Drill& d, int i) {
  if (d.T_a(i) > 0) d.T_sa(i).erase(0, 1);
}

void UnitCoefficient(drill::Drill& d, int from, int to, const std::string& one_text) {
  for (d.II = from; d.II <= to; ++d.II) {
    if (d.T_a(d.II) == 1)
      d.T_sa(d.II) = one_text;
    else if (d.T_a(d.II) == -1)
      d.T_sa(d.II) = "-";
  }
}

void ZeroTerm(drill::Drill& d, int i) {
  if (d.T_a(i) == 0) d.T_sa(i).clear();
}

void MakeSetTermStrings(drill::Drill& d, int c) {
  SignPrefix(d, c + 2, c + 8);
  // This must follow SignPrefix, because it removes the "+" that SignPrefix added.
  DropLeadingPlus(d, c + 7);
  UnitCoefficient(d, c + 1, c + 7, "");
  ZeroTerm(d, c + 8);
  // Clearing comes last, so no later patch can write into an emptied string.
  ZeroTerm(d, c + 2);
}

}  // namespace kobrix1
