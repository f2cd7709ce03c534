/*
 * Builds the random page behind problems 5 to 8. DrawNumbers puts signed numbers into T(),
 * NumbersToStrings turns them into T$(), three letters go into F$, and DrawSigns picks which
 * relation is the equation. RelationA, RelationB and the two side helpers only join these strings,
 * so they must run after BuildSidesPage.
 */
#include "problems/tessup/sides_page.h"

#include "framework/answer/answer.h"
#include "problems/tessup/letter_lists.h"
#include "problems/tessup/members.h"

namespace tessup {
namespace {

// PP = INT(RND * 2); a coin of 0 turns the number just drawn negative.
void SignCoin(drill::Drill& d, float& number) {
  float& pp = M(d).PP;
  // RND_INT(count, low) gives low to low + count - 1, so PP is 0 or 1 and each coin halves the
  // chance of a positive number.
  pp = d.screen.RND_INT(2, 0);
  if (pp == 0) number = -number;
}

// A two-digit number, units digit drawn first, then the tens digit into P.
float TwoDigits(drill::Drill& d, float units_count, float units_low, float tens_count,
                float tens_low) {
  const float units = d.screen.RND_INT(units_count, units_low);
  d.P = d.screen.RND_INT(tens_count, tens_low);
  // With units 5 and P = 3 this gives 35; P keeps the tens digit afterwards.
  return 10 * d.P + units;
}

void DrawNumbers(drill::Drill& d) {
  d.T_a(1) = d.screen.RND_INT(7, 2);
  SignCoin(d, d.T_a(1));
  d.T_a(2) = d.screen.RND_INT(6, 3);
  SignCoin(d, d.T_a(2));
  d.T_a(21) = TwoDigits(d, 7, 2, 5, 1);
  d.T_a(22) = d.screen.RND_INT(6, 3);
  SignCoin(d, d.T_a(22));
  d.T_a(23) = TwoDigits(d, 6, 3, 5, 3);
  SignCoin(d, d.T_a(23));
}

void DrawSigns(drill::Drill& d) {
  const char* const kSigns[] = {"]", "<", ">", "[", "="};
  for (int i = 1; i <= 5; ++i) d.X_sa(i) = kSigns[i - 1];
  // X$(7) takes the sign at position P among the first four entries, so it is always an inequality
  // and never "=".
  DrawPosition(d, 4);
  d.X_sa(7) = d.X_sa(d.P);
  // P = 1: relation A is the equation; P = 2: relation B is.
  if (DrawPosition(d, 2) == 1) {
    d.X_sa(6) = d.X_sa(5);
  } else {
    // Here relation A takes the inequality and relation B takes "=" instead.
    d.X_sa(6) = d.X_sa(7);
    d.X_sa(7) = d.X_sa(5);
  }
}

}  // namespace

void BuildSidesPage(drill::Drill& d) {
  DrawNumbers(d);
  drill::NumbersToStrings(d);
  DrawLettersFromAbxy(d, {&d.F_sa(1), &d.F_sa(2), &d.F_sa(21)});
  // The "+" goes on after NumbersToStrings so it is not overwritten. For T$(1) = "-5", F$(2) = "b"
  // and T(2) = 4, RightSideOfA gives "-5b+4"; a negative number keeps its own minus.
  if (d.T_a(2) > 0) d.T_sa(2) = "+" + d.T_sa(2);
  if (d.T_a(22) > 0) d.T_sa(22) = "+" + d.T_sa(22);
  DrawSigns(d);
}

std::string RelationA(drill::Drill& d) { return d.F_sa(1) + d.X_sa(6) + RightSideOfA(d); }
std::string RelationB(drill::Drill& d) { return LeftSideOfB(d) + d.X_sa(7) + d.T_sa(23); }
std::string RightSideOfA(drill::Drill& d) { return d.T_sa(1) + d.F_sa(2) + d.T_sa(2); }
std::string LeftSideOfB(drill::Drill& d) { return d.T_sa(21) + d.F_sa(21) + d.T_sa(22); }

}  // namespace tessup
