// Problems 16 and 17: the value of kA+mB with two positive numbers and of kA-mB with a
// negative number for A, the two letters a, b or x, y. Both starts draw both sets; problem
// 16 shows set 1, problem 17 set 2 (labelled ① as well).
#include "framework/problem/letters.h"
#include "problems/varlum2/problems.h"
#include "problems/varlum2/value_block.h"
#include "screen/cp932.h"

namespace varlum2 {

namespace {

// Set 1: A 2..6, B 1..5, k 2..4, m 5..7, kA, mB, kA+mB. Set 2: A -6..-2, B 1..5, k 2..6,
// m 5..7, kA, mB, kA-mB.
void DrawTwoLetterSets(Drill& d) {
  auto& T = d.T_a;
  T(1) = d.screen.RND_INT(5, 2);
  T(2) = d.screen.RND_INT(5, 1);
  T(3) = d.screen.RND_INT(3, 2);
  T(4) = d.screen.RND_INT(3, 5);
  T(5) = T(3) * T(1);
  T(6) = T(4) * T(2);
  T(7) = T(5) + T(6);
  T(21) = -d.screen.RND_INT(5, 2);
  T(22) = d.screen.RND_INT(5, 1);
  T(23) = d.screen.RND_INT(5, 2);
  T(24) = d.screen.RND_INT(3, 5);
  T(25) = T(23) * T(21);
  T(26) = T(24) * T(22);
  T(27) = T(25) - T(26);
}

// a, b for one set and x, y for the other, either way round.
void ChooseLetterPairs(Drill& d) {
  drill::DrawLetterPairs(d, {&d.F_sa(1), &d.F_sa(2)}, {&d.F_sa(21), &d.F_sa(22)});
}

// "a=4,b=3": both conditions of set s.
std::string Conditions(Drill& d, int s) {
  return Condition(d, s) + "," + d.F_sa(s + 2) + "=" + d.T_sa(s + 2);
}

// Set s's conditions and the expression kA + mB or kA - mB under item ①.
Next StartTwoLetters(Drill& d, float k, int s, const char* sign) {
  OpenValueProblem(d, {.number = k,
                       .draw = DrawTwoLetterSets,
                       .letters = ChooseLetterPairs,
                       .clears_points = true});
  const auto& T = d.T_sa;
  ShowValueQuestion(d, {ValueInstruction(), "①"_sj, Conditions(d, s),
                        T(s + 3) + d.F_sa(s + 1) + sign + T(s + 4) + d.F_sa(s + 2)});
  return CloseSignedValue(d, T(s + 7), d.T_a(s + 7) > 0);
}

}  // namespace

Next Problem16(Drill& d) { return StartTwoLetters(d, 16, 0, "+"); }
Next Problem17(Drill& d) { return StartTwoLetters(d, 17, 20, "-"); }

void Problem16Hint(Drill& d) { ValueRulePanel(d); }
void Problem17Hint(Drill& d) { ValueRulePanel(d); }

void Problem16Step(Drill& d) {
  const auto& T = d.T_sa;
  DrawSubstituting(d, 32, Conditions(d, 0));
  DrawWorkedLine(d, 33, 15, "=" + T(3) + "*" + T(1) + "+" + T(4) + "*" + T(2));
}

// The negative number in brackets behind the multiplication sign.
void Problem17Step(Drill& d) {
  const auto& T = d.T_sa;
  DrawSubstituting(d, 32, Conditions(d, 20));
  DrawWorkedLine(d, 33, 15, "=" + T(23) + "*(" + T(21) + ")-" + T(24) + "*" + T(22));
}

void Problem16Answer(Drill& d) {
  DrawWorkedLine(d, 34, 15, "=" + d.T_sa(5) + "+" + d.T_sa(6));
  DrawValue(d, 35, d.T_sa(7));
}

void Problem17Answer(Drill& d) {
  DrawWorkedLine(d, 34, 15, "=" + d.T_sa(25) + "-" + d.T_sa(26));
  DrawValue(d, 35, d.T_sa(27));
}

}  // namespace varlum2
