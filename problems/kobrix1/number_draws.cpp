// The draw that both number generators of problems 15 to 20 make: two different values of a
// list.
#include "framework/problem/take_entry.h"
#include "problems/kobrix1/monomial_number_sets.h"

namespace kobrix1 {

void DrawTwoOfFour(drill::Drill& d, const float (&list)[4], int first, int second) {
  for (int i = 1; i <= 4; ++i) d.X_a(i) = list[i - 1];
  d.P = d.screen.RND_INT(4, 1);
  d.T_a(first) = drill::TakeEntry(d.X_a, d.P, 4, &d.II);
  d.P = d.screen.RND_INT(3, 1);
  d.T_a(second) = d.X_a(d.P);
}

}  // namespace kobrix1
