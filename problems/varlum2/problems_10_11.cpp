// Problems 10 and 11: the value of -L (item ①) and of k over L (item ②) for a negative L;
// k is a multiple of L, so the value of k/L is a whole number. Both starts draw both sets.
#include "framework/display/fraction_text.h"
#include "problems/varlum2/problems.h"
#include "problems/varlum2/value_block.h"
#include "screen/cp932.h"

namespace varlum2 {

namespace {

// Set 1: L -6..-2 and -L. Set 2: L -6..-2, j 2..4, k = j|L| and the value -j, made without
// a division.
void DrawNegativeLetterSets(Drill& d) {
  auto& T = d.T_a;
  T(1) = -d.screen.RND_INT(5, 2);
  T(5) = -T(1);
  T(21) = -d.screen.RND_INT(5, 2);
  T(22) = d.screen.RND_INT(3, 2);
  T(23) = -T(22) * T(21);
  T(25) = -T(22);
}

// The value as it stands, and with "+" when above 0; no third form.
Next CloseNegativeLetter(Drill& d, const std::string& value, bool above_zero) {
  StoreValue(d, value, above_zero);
  return drill::CloseProblem(d, drill::kNoThirdForm, "");
}

}  // namespace

Next Problem10(Drill& d) {
  OpenValueProblem(d, {10, DrawNegativeLetterSets, DrawDifferentSetLetters});
  ShowValueQuestion(d, {ValueInstruction(), "①"_sj, Condition(d, 0), "-" + d.F_sa(1)});
  return CloseNegativeLetter(d, d.T_sa(5), true);  // |L|, also "+" and |L|
}

// k stacked over the letter.
Next Problem11(Drill& d) {
  OpenValueProblem(d, {11, DrawNegativeLetterSets, DrawDifferentSetLetters});
  ShowValueQuestion(d, {ValueInstruction(), "②"_sj, Condition(d, 20),
                        drill::StackedFraction(d.T_sa(23), d.F_sa(21))});
  return CloseNegativeLetter(d, d.T_sa(25), false);
}

void Problem10Hint(Drill& d) { ValueRulePanel(d); }
void Problem11Hint(Drill& d) { ValueRulePanel(d); }

void Problem10Step(Drill& d) {
  const std::string& letter = d.F_sa(1);
  DrawSubstituting(d, 32, Condition(d, 0));
  DrawRow(d, 160, 33, 11, "-" + letter + "=-1*" + letter);
}

void Problem10Answer(Drill& d) {
  DrawWorkedLine(d, 33, 15, "=-1*(" + d.T_sa(1) + ")");
  DrawValue(d, 34, d.T_sa(5));
}

// The stacked fraction written again as a division, then L put in.
void Problem11Step(Drill& d) {
  DrawWorkedLine(d, 32, 15, "=" + d.T_sa(23) + "/" + d.F_sa(21));
  DrawSubstituting(d, 33, Condition(d, 20));
}

void Problem11Answer(Drill& d) {
  DrawWorkedLine(d, 34, 15, "=" + d.T_sa(23) + "/(" + d.T_sa(21) + ")");
  DrawValue(d, 35, d.T_sa(25));
}

}  // namespace varlum2
