// Problems 8 and 9: the value of m-kL once a number is put in for L, a positive one (item ①)
// and a negative one (item ②), whose worked answer puts it in brackets. Both starts draw
// both sets; problem 8 shows set 1, problem 9 set 2.
#include "framework/problem/extra_answers.h"
#include "problems/varlum2/problems.h"
#include "problems/varlum2/value_block.h"
#include "screen/cp932.h"

namespace varlum2 {

namespace {

// Set 1: n 2..6, m 5..9, k 2..6, kn, m-kn. Set 2: L -6..-2, m, k, -kL, m-kL.
void DrawMinusProductSets(Drill& d) {
  auto& T = d.T_a;
  T(1) = d.screen.RND_INT(5, 2);
  T(2) = d.screen.RND_INT(5, 5);
  T(3) = d.screen.RND_INT(5, 2);
  T(4) = T(3) * T(1);
  T(5) = T(2) - T(4);
  T(21) = -d.screen.RND_INT(5, 2);
  T(22) = d.screen.RND_INT(5, 5);
  T(23) = d.screen.RND_INT(5, 2);
  T(24) = (-T(23)) * T(21);
  T(25) = T(22) + T(24);
}

// Set s's condition and expression under item ① or ②; the value is accepted as it stands
// (no "+") or as "xq".
Next StartMinusProduct(Drill& d, float k, int s, const std::string& item) {
  OpenValueProblem(d, {k, DrawMinusProductSets, DrawDifferentSetLetters});
  const auto& T = d.T_sa;
  ShowValueQuestion(d, {ValueInstruction(), item, Condition(d, s),
                        T(s + 2) + "-" + T(s + 3) + d.F_sa(s + 1)});
  StoreAnswers(d, T(s + 5), "");
  d.TKAI1_s = drill::XqAnswer(d);
  return drill::CloseProblem(d, drill::kNoThirdForm, "");
}

// "-kL=-k*L" behind the substitution line of set s.
void DrawProductRemark(Drill& d, int s) {
  const std::string& k = d.T_sa(s + 3);
  const std::string& letter = d.F_sa(s + 1);
  DrawSubstitutionRemark(d, "-" + k + letter + "=-" + k + "*" + letter);
}

}  // namespace

Next Problem08(Drill& d) { return StartMinusProduct(d, 8, 0, "①"_sj); }
Next Problem09(Drill& d) { return StartMinusProduct(d, 9, 20, "②"_sj); }

void Problem08Hint(Drill& d) { ValueRulePanel(d); }
void Problem09Hint(Drill& d) { ValueRulePanel(d); }

void Problem08Step(Drill& d) {
  const auto& T = d.T_sa;
  DrawSubstituting(d, 32, Condition(d, 0));
  DrawWorkedLine(d, 33, 15, "=" + T(2) + "-" + T(3) + "*" + T(1));
  DrawProductRemark(d, 0);
}

void Problem08Answer(Drill& d) {
  DrawWorkedLine(d, 34, 15, "=" + d.T_sa(2) + "-" + d.T_sa(4));
  DrawValue(d, 35, d.T_sa(5));
}

void Problem09Answer(Drill& d) {
  const auto& T = d.T_sa;
  DrawSubstituting(d, 32, Condition(d, 20));
  DrawWorkedLine(d, 33, 15, "=" + T(22) + "-" + T(23) + "*(" + T(21) + ")");
  DrawProductRemark(d, 20);
  DrawWorkedLine(d, 34, 15, "=" + T(22) + "+" + T(24));
  DrawValue(d, 35, T(25));
}

}  // namespace varlum2
