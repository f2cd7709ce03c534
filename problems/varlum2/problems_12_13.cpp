// Problems 12 and 13: the value of L^2 (item ①) and of -L^2 (item ②) for a negative L.
// Both starts draw both sets; problem 12 shows set 1, problem 13 set 2.
#include "problems/varlum2/problems.h"
#include "problems/varlum2/value_block.h"
#include "screen/cp932.h"

namespace varlum2 {

namespace {

// Set 1: L -6..-2 and L^2. Set 2: L -6..-2, drawn apart from set 1's, and -(L^2).
void DrawSquareSets(Drill& d) {
  auto& T = d.T_a;
  T(1) = -d.screen.RND_INT(5, 2);
  T(5) = T(1) * T(1);
  T(21) = -d.screen.RND_INT(5, 2);
  T(25) = -(T(21) * T(21));
}

constexpr ValueOpening Opening(float k) {
  return {.number = k,
          .draw = DrawSquareSets,
          .letters = DrawDifferentSetLetters,
          .clears_points = true};
}

}  // namespace

Next Problem12(Drill& d) {
  OpenValueProblem(d, Opening(12));
  ShowValueQuestion(d, {ValueInstruction(), "①"_sj, Condition(d, 0), d.F_sa(1) + "^2"});
  return CloseSignedValue(d, d.T_sa(5), d.T_a(5) > 0);
}

Next Problem13(Drill& d) {
  OpenValueProblem(d, Opening(13));
  ShowValueQuestion(d,
                    {EachValueInstruction(), "②"_sj, Condition(d, 20), "-" + d.F_sa(21) + "^2"});
  return CloseSignedValue(d, d.T_sa(25), d.T_a(25) > 0);
}

void Problem12Hint(Drill& d) { ValueRulePanel(d); }
void Problem13Hint(Drill& d) { ValueRulePanel(d); }

void Problem12Step(Drill& d) {
  DrawSubstituting(d, 32, Condition(d, 0));
  DrawWorkedLine(d, 33, 15, "=(" + d.T_sa(1) + ")^2");
}

void Problem12Answer(Drill& d) {
  const std::string& l = d.T_sa(1);
  DrawWorkedLine(d, 34, 15, "=(" + l + ")*(" + l + ")");
  DrawValue(d, 35, d.T_sa(5));
}

void Problem13Step(Drill& d) {
  DrawSubstituting(d, 32, Condition(d, 20));
  DrawWorkedLine(d, 33, 15, "=-1*(" + d.T_sa(21) + ")^2");
  DrawMinusSquareRemark(d);
}

void Problem13Answer(Drill& d) {
  const std::string& l = d.T_sa(21);
  DrawWorkedLine(d, 34, 15, "=-1*(" + l + ")*(" + l + ")");
  DrawValue(d, 35, d.T_sa(25));
}

}  // namespace varlum2
