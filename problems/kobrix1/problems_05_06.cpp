// Problems 5 and 6: two like terms to one, ka + la in the letter a (problem 5) and
// −kx + lx in the letter x (problem 6). Each start draws both number sets (four draws) and
// shows its own: set 1 from T(1), set 2 from T(21).
#include <string>

#include "framework/answer/answer.h"
#include "problems/kobrix1/conventions.h"
#include "problems/kobrix1/linear_panel.h"
#include "problems/kobrix1/problems.h"
#include "problems/kobrix1/term_strings.h"
#include "screen/cp932.h"

namespace kobrix1 {
namespace {

struct LikeTermsProblem {
  float number;
  int set;  // 0: T(1..3), 20: T(21..23)
  const char* letter;
};

constexpr LikeTermsProblem kProblem05{5, 0, "a"};
constexpr LikeTermsProblem kProblem06{6, 20, "x"};

}  // namespace

// Set 1: k + l (both 2 to 10). Set 2: -k + l, l raised by 1 where the sum would be 0, so the
// result is never 0 (it may be 1 or -1, shown as a bare letter or "-" and the letter).
void MakeLikeTermsNumbers(Drill& d) {
  d.T_a(1) = d.screen.RND_INT(9, 2);
  d.T_a(2) = d.screen.RND_INT(9, 2);
  d.T_a(3) = d.T_a(1) + d.T_a(2);
  d.T_a(21) = -d.screen.RND_INT(9, 2);
  d.T_a(22) = d.screen.RND_INT(9, 2);
  if (d.T_a(21) + d.T_a(22) == 0) d.T_a(22) = d.T_a(22) + 1;
  d.T_a(23) = d.T_a(21) + d.T_a(22);
  drill::NumbersToStrings(d);
  SignPrefix(d, 2, 2);
  SignPrefix(d, 22, 22);
  UnitCoefficient(d, 21, 23, "");
}

namespace {

Next StartLikeTerms(Drill& d, const LikeTermsProblem& p) {
  OpenKobrix1Problem(d, p.number, kFrameRight, kFrameBottom);
  MakeLikeTermsNumbers(d);
  SetProblemGrid(d, 36);
  DrawInstruction(d, SimplifyInstruction());
  const auto& T = d.T_sa;
  DrawQuestion(d, "① "_sj + T(p.set + 1) + p.letter + T(p.set + 2) + p.letter);
  SetAnswerSlots(d, " ① "_sj, "　　"_sj, "  ");
  StoreAnswerWithMk(d, T(p.set + 3) + p.letter);
  return drill::CloseProblem(d, drill::MinusPairAnswer(d), "");
}

void DrawLikeTermsStep(Drill& d, const LikeTermsProblem& p) {
  DrawStepOnRow32(d, "=(" + d.T_sa(p.set + 1) + d.T_sa(p.set + 2) + ")" + p.letter);
}

void DrawLikeTermsAnswer(Drill& d, const LikeTermsProblem& p) {
  DrawResultOnRow33(d, "=" + d.T_sa(p.set + 3) + p.letter);
}

}  // namespace

Next Problem05(Drill& d) { return StartLikeTerms(d, kProblem05); }
Next Problem06(Drill& d) { return StartLikeTerms(d, kProblem06); }

void Problem05Hint(Drill& d) { DrawLinearRules(d); }
void Problem06Hint(Drill& d) { DrawLinearRules(d); }

void Problem05Step(Drill& d) { DrawLikeTermsStep(d, kProblem05); }
void Problem06Step(Drill& d) { DrawLikeTermsStep(d, kProblem06); }

void Problem05Answer(Drill& d) { DrawLikeTermsAnswer(d, kProblem05); }
void Problem06Answer(Drill& d) { DrawLikeTermsAnswer(d, kProblem06); }

}  // namespace kobrix1
