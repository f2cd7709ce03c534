/*
 * Fills one set of the two expressions from T(c+1) and derives the result.
 */
#include "problems/kobrix1/pair_sets.h"

namespace kobrix1 {

void DrawPairSet(drill::Drill& d, int c, const PairSetShape& shape) {
  d.T_a(c + 1) = d.screen.RND_INT(9, 2);
  d.T_a(c + 2) = 0;
  if (shape.left_constant_sign != 0) d.T_a(c + 2) = shape.left_constant_sign * d.screen.RND_INT(9, 2);
  d.T_a(c + 3) = d.screen.RND_INT(9, 2);
  d.T_a(c + 4) = d.screen.RND_INT(9, 2);
  if (d.T_a(c + 3) == d.T_a(c + 1)) d.T_a(c + 3) = d.T_a(c + 3) + 1;
  d.T_a(c + 3) = -d.T_a(c + 3);
  d.T_a(c + 4) = shape.right_constant_sign * d.T_a(c + 4);
  // Example for a difference: k = 3 and l drawn as 4 give T(c+3) = -4, then T(c+5) = 4 and T(c+7)
  // = 7.
  for (int i = 5; i <= 6; ++i)
    d.T_a(c + i) = shape.operation == Operation::Sum ? d.T_a(c + i - 2) : -d.T_a(c + i - 2);
  d.T_a(c + 7) = d.T_a(c + 1) + d.T_a(c + 5);
  d.T_a(c + 8) = d.T_a(c + 2) + d.T_a(c + 6);
}

const char* SignOf(Operation operation) { return operation == Operation::Sum ? "+" : "-"; }

}  // namespace kobrix1
