#include "problems/tessup/twin_draws.h"

#include "framework/answer/answer.h"
#include "framework/problem/letters.h"

namespace tessup {
namespace {

// NumbersToStrings, then P = 1 or 2: item ① takes a and b (P = 1) or x and y, item ② the
// other pair, in F$(1), F$(2) and F$(21), F$(22).
void StringsAndLetterPairs(drill::Drill& d) {
  drill::NumbersToStrings(d);
  drill::DrawLetterPairs(d, {&d.F_sa(1), &d.F_sa(2)}, {&d.F_sa(21), &d.F_sa(22)});
}

// T(21) 8..12, then T(22) 30..70 in tens: the last two draws of problems 11 to 14.
void DrawBoundAndTens(drill::Drill& d) {
  d.T_a(21) = d.screen.RND_INT(5, 8);
  d.T_a(22) = d.screen.RND_INT(5, 3) * 10;
}

}  // namespace

void DrawHeightsAndChange(drill::Drill& d) {
  d.T_a(1) = d.screen.RND_INT(7, 2);
  d.T_a(21) = d.screen.RND_INT(5, 3) * 100;
  d.T_a(22) = d.screen.RND_INT(5, 3) * 10;
  StringsAndLetterPairs(d);
}

void DrawPenCaseAndProduct(drill::Drill& d) {
  d.T_a(1) = d.screen.RND_INT(5, 3);
  d.T_a(2) = d.screen.RND_INT(5, 3) * 10;
  DrawBoundAndTens(d);
  StringsAndLetterPairs(d);
}

void DrawBoxAndProduct(drill::Drill& d) {
  d.T_a(1) = d.screen.RND_INT(3, 1);
  d.T_a(2) = d.screen.RND_INT(3, 2);
  d.T_a(3) = d.screen.RND_INT(9, 20);
  DrawBoundAndTens(d);
  StringsAndLetterPairs(d);
}

}  // namespace tessup
