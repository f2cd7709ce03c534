// Problems 1 and 2: the terms of k·a − b − m and of a/k + b − m, typed in order with commas.
// The two share one start; problem 2 shows the first term as a stacked fraction, takes it
// also as 1/k and the letter, and sets its rows 54 px apart to make room for the fractions.
#include <string>

#include "problems/kobrix1/letter_terms.h"
#include "problems/kobrix1/conventions.h"
#include "problems/kobrix1/linear_panel.h"
#include "problems/kobrix1/problems.h"
#include "screen/cp932.h"

namespace kobrix1 {
namespace {

struct TermsProblem {
  float number;
  FirstTerm form;
  float row_step;
};

constexpr TermsProblem kProblem01{1, FirstTerm::Product, 36};
constexpr TermsProblem kProblem02{2, FirstTerm::Fraction, 54};

// The second term is typed without its "+" (b), but with its "-" (-b).
std::string SecondTermTyped(const Drill& d) { return (d.T_a(2) < 0 ? d.T_sa(2) : "") + d.F_sa(2); }

Next StartTerms(Drill& d, const TermsProblem& p) {
  OpenKobrix1Problem(d, p.number, 560, 108);
  DrawLetterTermNumbers(d, p.form);
  SetProblemGrid(d, p.row_step);
  DrawInstruction(d, InstructionHead(d, p.form) + " の項を求めなさい。"_sj);
  SetAnswerSlots(d, "  ", "　　"_sj, "  ");
  const std::string rest = "," + SecondTermTyped(d) + "," + d.T_sa(3);
  if (p.form == FirstTerm::Product) {
    StoreAnswerWithMk(d, d.T_sa(1) + d.F_sa(1) + rest);
  } else {
    drill::StoreAnswers(d, d.F_sa(1) + "/" + d.T_sa(1) + rest, "1/" + d.T_sa(1) + d.F_sa(1) + rest);
  }
  return drill::CloseProblem(d, drill::MinusPairAnswer(d), "項と項の間は,で区切る"_sj);
}

// The expression again, then as a sum: a negative term is added in brackets.
void DrawTermsStep(Drill& d, const TermsProblem& p) {
  const std::string second = d.T_sa(2) + d.F_sa(2);
  DrawAt(d, d.X_a(31) + 32, d.Y_a(31), 15, LetterTermsExpression(d, p.form));
  DrawStepOnRow32(d, "=" + FirstTermText(d, p.form) +
                         (d.T_a(2) < 0 ? "+(" + second + ")" : second) + "+(" + d.T_sa(3) + ")");
}

}  // namespace

Next Problem01(Drill& d) { return StartTerms(d, kProblem01); }
Next Problem02(Drill& d) { return StartTerms(d, kProblem02); }

void Problem01Hint(Drill& d) { DrawTermsRule(d, TermsExample::With); }
void Problem02Hint(Drill& d) { DrawTermsRule(d, TermsExample::Without); }

void Problem01Step(Drill& d) { DrawTermsStep(d, kProblem01); }
void Problem02Step(Drill& d) { DrawTermsStep(d, kProblem02); }

// Problem 1 shows the stored answer; problem 2 builds its line with the stacked fraction.
void Problem01Answer(Drill& d) { DrawResultOnRow33(d, "項は、 "_sj + d.TKAI_sa(1, 1)); }
void Problem02Answer(Drill& d) {
  DrawResultOnRow33(
      d, "項は "_sj + FirstTermText(d, FirstTerm::Fraction) + "," + d.F_sa(2) + "," + d.T_sa(3));
}

}  // namespace kobrix1
