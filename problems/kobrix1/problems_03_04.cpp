// Problems 3 and 4: the coefficients of the two letters of k·a − b − m and of a/k + b − m,
// each in an answer field of its own (① and ②). The two share one start; the second field
// expects "-1" or "1" although the question shows a bare sign before the letter.
#include <string>

#include "problems/kobrix1/letter_terms.h"
#include "problems/kobrix1/conventions.h"
#include "problems/kobrix1/linear_panel.h"
#include "problems/kobrix1/problems.h"
#include "screen/cp932.h"

namespace kobrix1 {
namespace {

struct CoefficientProblem {
  float number;
  FirstTerm form;
};

constexpr CoefficientProblem kProblem03{3, FirstTerm::Product};
constexpr CoefficientProblem kProblem04{4, FirstTerm::Fraction};

// Field ① k or 1/k, field ② T$(12); neither has an alternative.
void StoreCoefficients(Drill& d, FirstTerm form) {
  d.KOTAE_SU = 2;
  d.KOTAE_SU1 = d.KOTAE_SU;
  StoreAnswerWithMk(d, Stripped(d, FirstCoefficientText(d, form)));
  d.TKAI_sa(2, 1) = d.T_sa(12);
  d.TKAI_sa(2, 2).clear();
}

Next StartCoefficients(Drill& d, const CoefficientProblem& p) {
  OpenKobrix1Problem(d, p.number, 560, 144);
  DrawLetterTermNumbers(d, p.form);
  SetProblemGrid(d, 36);
  DrawInstruction(d, InstructionHead(d, p.form) + " について、"_sj);
  DrawAt(d, 64, 108, 15,
         "①"_sj + d.F_sa(1) + "の係数　　②"_sj + d.F_sa(2) + "の係数 を求めなさい。"_sj);
  SetAnswerSlots(d, " ① "_sj, "　②　"_sj, "  ");
  StoreCoefficients(d, p.form);
  return drill::CloseProblem(d, drill::MinusPairAnswer(d), "");
}

// Each term written as its coefficient times its letter, side by side for ① and ②.
void DrawCoefficientsStep(Drill& d, FirstTerm form) {
  const std::string sign = d.T_a(2) < 0 ? d.T_sa(2) : "";
  DrawWorkedLine(
      d, 31, 15,
      "① "_sj + FirstTermText(d, form) + "=" + FirstCoefficientText(d, form) + "*" + d.F_sa(1));
  DrawWorkedLine(d, 31, 15, "② "_sj + sign + d.F_sa(2) + "=" + sign + "1*" + d.F_sa(2), 32);
}

void DrawCoefficientsAnswer(Drill& d, FirstTerm form) {
  DrawWorkedLine(d, 33, 13, "① "_sj + FirstCoefficientText(d, form));
  DrawWorkedLine(d, 33, 13, "② "_sj + d.TKAI_sa(2, 1), 32);
}

}  // namespace

Next Problem03(Drill& d) { return StartCoefficients(d, kProblem03); }
Next Problem04(Drill& d) { return StartCoefficients(d, kProblem04); }

void Problem03Hint(Drill& d) { DrawCoefficientRule(d); }
void Problem04Hint(Drill& d) { DrawCoefficientRule(d); }

void Problem03Step(Drill& d) { DrawCoefficientsStep(d, kProblem03.form); }
void Problem04Step(Drill& d) { DrawCoefficientsStep(d, kProblem04.form); }

void Problem03Answer(Drill& d) { DrawCoefficientsAnswer(d, kProblem03.form); }
void Problem04Answer(Drill& d) { DrawCoefficientsAnswer(d, kProblem04.form); }

}  // namespace kobrix1
