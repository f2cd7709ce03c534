// Problems 14 and 15: the value of (-L)^2 for a negative whole L (item ①) and of -L^2 for a
// negative fraction L = -p/q (item ②), whose answer is the fraction -p^2/q^2. Both starts
// draw both sets; problem 14 shows set 1, problem 15 set 2.
#include "framework/display/fraction_text.h"
#include "framework/problem/take_entry.h"
#include "problems/varlum2/problems.h"
#include "problems/varlum2/value_block.h"
#include "screen/cp932.h"

namespace varlum2 {

namespace {

// Set 1: L -6..-2, -L and L^2. Set 2: q one of 2, 3, 5, 7 and p one of the others or 1, so
// that p/q is in lowest terms; L = -p/q in RAB$(1), -L^2 = -p^2/q^2 in RAB$(2).
void DrawSquareFractionSets(Drill& d) {
  auto& T = d.T_a;
  T(1) = -d.screen.RND_INT(5, 2);
  T(2) = -T(1);
  T(5) = T(1) * T(1);
  const float kCandidates[] = {2, 3, 5, 7, 1};
  for (int i = 1; i <= 5; ++i) d.X_a(i) = kCandidates[i - 1];
  d.P = d.screen.RND_INT(4, 1);  // q among the four primes: never 1
  T(22) = drill::TakeEntry(d.X_a, d.P, 5);
  d.P = d.screen.RND_INT(4, 1);  // p among the other three primes and 1
  T(21) = -d.X_a(d.P);
  T(23) = T(21) * T(21);
  T(24) = T(22) * T(22);
  d.RAB_sa(1) = drill::ReducedFractionText(d, T(21), T(22));
  d.RAB_sa(2) = drill::ReducedFractionText(d, -T(23), T(24));
}

// The fraction's bar stands at the row; the frame is taller and two more rows are laid out.
constexpr ValueOpening Opening(float k) {
  return {.number = k,
          .draw = DrawSquareFractionSets,
          .letters = DrawDifferentSetLetters,
          .wy2 = 144,
          .last_row = 38,
          .clears_points = true};
}

}  // namespace

Next Problem14(Drill& d) {
  OpenValueProblem(d, Opening(14));
  ShowValueQuestion(d, {ValueInstruction(), "①"_sj, Condition(d, 0), "(-" + d.F_sa(1) + ")^2"});
  return CloseSignedValue(d, d.T_sa(5), d.T_a(5) > 0);
}

// The value is a negative fraction, held only as text: no alternative with "+".
Next Problem15(Drill& d) {
  OpenValueProblem(d, Opening(15));
  ShowValueQuestion(d, {EachValueInstruction(), "②"_sj, d.F_sa(21) + "=" + d.RAB_sa(1),
                        "-" + d.F_sa(21) + "^2"});
  return CloseSignedValue(d, d.RAB_sa(2), false);
}

void Problem14Hint(Drill& d) { ValueRulePanel(d); }
void Problem15Hint(Drill& d) { ValueRulePanel(d); }

void Problem14Step(Drill& d) {
  DrawSubstituting(d, 32, Condition(d, 0));
  DrawWorkedLine(d, 33, 15, "=｛-("_sj + d.T_sa(1) + ")｝^2"_sj);
}

void Problem14Answer(Drill& d) {
  DrawWorkedLine(d, 34, 15, "=" + d.T_sa(2) + "^2");
  DrawValue(d, 35, d.T_sa(5));
}

// The lines with stacked fractions take every second row.
void Problem15Step(Drill& d) {
  DrawSubstituting(d, 32, d.F_sa(21) + "=" + d.RAB_sa(1));
  DrawWorkedLine(d, 34, 15, "=-1*(" + d.RAB_sa(1) + ")^2");
  DrawMinusSquareRemark(d);
}

void Problem15Answer(Drill& d) {
  const std::string& l = d.RAB_sa(1);
  DrawWorkedLine(d, 36, 15, "=-1*(" + l + ")*(" + l + ")");
  DrawValue(d, 38, d.RAB_sa(2));
}

}  // namespace varlum2
