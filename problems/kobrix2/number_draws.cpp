#include "problems/kobrix2/number_draws.h"

#include "framework/problem/take_entry.h"

namespace kobrix2 {

void DrawWithoutReplacement(drill::Drill& d, int first, int count, float fifth) {
  const float kStart[] = {2, 3, 5, 7, fifth};
  for (int i = 1; i <= 5; ++i) d.X_a(i) = kStart[i - 1];
  // Per draw: how many positions it draws from, and the last position the list closes up to
  // (draw 4 moves nothing).
  const float kPositions[] = {4, 3, 3, 2};
  const float kLastMoved[] = {4, 3, 2, 0};
  for (int j = 1; j <= count; ++j) {
    d.P = d.screen.RND_INT(kPositions[j - 1], 1);
    d.T_a(first + j - 1) = drill::TakeEntry(d.X_a, d.P, kLastMoved[j - 1] + 1, &d.II);
  }
}

void RewriteUnitCoefficient(drill::Drill& d, int k) {
  if (d.T_a(k) == -1) d.T_sa(k) = "-";
}

}  // namespace kobrix2
