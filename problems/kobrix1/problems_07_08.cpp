// Problems 7 and 8: ka + m − la + n in the letter a (problem 7) and kx + m − lx − n in the
// letter x (problem 8), simplified by collecting the letter terms and the numbers. Each start
// draws both number sets (eight draws) and shows its own: set 1 from T(1), set 2 from T(21).
#include <string>

#include "framework/answer/answer.h"
#include "problems/kobrix1/conventions.h"
#include "problems/kobrix1/linear_panel.h"
#include "problems/kobrix1/problems.h"
#include "problems/kobrix1/term_strings.h"
#include "screen/cp932.h"

namespace kobrix1 {
namespace {

enum class SecondConstant { Added, Subtracted };

struct CollectProblem {
  float number;
  int set;  // 0: T(1..6), 20: T(21..26)
  const char* letter;
};

constexpr CollectProblem kProblem07{7, 0, "a"};
constexpr CollectProblem kProblem08{8, 20, "x"};

// T(c+1) = k, T(c+2) = m, T(c+3) = -l, T(c+4) = ±n, T(c+5) = k - l, T(c+6) = m ± n. k is
// raised by 1 when drawn equal to l, so k - l is never 0; nothing keeps m - n from 0.
void DrawCollectSet(Drill& d, int c, SecondConstant n_sign) {
  for (int i = 1; i <= 4; ++i) d.T_a(c + i) = d.screen.RND_INT(9, 2);
  if (d.T_a(c + 1) == d.T_a(c + 3)) d.T_a(c + 1) = d.T_a(c + 1) + 1;
  d.T_a(c + 3) = -d.T_a(c + 3);
  if (n_sign == SecondConstant::Subtracted) d.T_a(c + 4) = -d.T_a(c + 4);
  d.T_a(c + 5) = d.T_a(c + 1) + d.T_a(c + 3);
  d.T_a(c + 6) = d.T_a(c + 2) + d.T_a(c + 4);
}

// Signs before the later terms, none before the result's coefficient, no digit for a
// coefficient 1 or -1; set 2's constant of the result vanishes when it is 0.
void MakeCollectTermStrings(Drill& d) {
  for (int c : {0, 20}) {
    SignPrefix(d, c + 2, c + 6);
    DropLeadingPlus(d, c + 5);
    UnitCoefficient(d, c + 1, c + 5, "");
  }
  ZeroTerm(d, 26);
}

Next StartCollect(Drill& d, const CollectProblem& p) {
  OpenKobrix1Problem(d, p.number, kFrameRight, kFrameBottom);
  DrawCollectSet(d, 0, SecondConstant::Added);
  DrawCollectSet(d, 20, SecondConstant::Subtracted);
  drill::NumbersToStrings(d);
  MakeCollectTermStrings(d);
  SetProblemGrid(d, 36);
  DrawInstruction(d, SimplifyInstruction());
  const auto& T = d.T_sa;
  const int c = p.set;
  DrawQuestion(d, "① "_sj + T(c + 1) + p.letter + T(c + 2) + T(c + 3) + p.letter + T(c + 4));
  SetAnswerSlots(d, " ① "_sj, "　　"_sj, "  ");
  StoreAnswerWithMk(d, T(c + 5) + p.letter + T(c + 6));
  return drill::CloseProblem(d, drill::MinusPairAnswer(d), LetterTermFirstGuidance());
}

// The letter terms first, then the numbers, each with its sign.
void DrawCollectStep(Drill& d, const CollectProblem& p) {
  const auto& T = d.T_sa;
  const int c = p.set;
  DrawStepOnRow32(d, "=" + T(c + 1) + p.letter + T(c + 3) + p.letter + T(c + 2) + T(c + 4));
}

void DrawCollectAnswer(Drill& d, const CollectProblem& p) {
  DrawResultOnRow33(d, "=" + d.T_sa(p.set + 5) + p.letter + d.T_sa(p.set + 6));
}

}  // namespace

Next Problem07(Drill& d) { return StartCollect(d, kProblem07); }
Next Problem08(Drill& d) { return StartCollect(d, kProblem08); }

void Problem07Hint(Drill& d) { DrawLinearRules(d); }
void Problem08Hint(Drill& d) { DrawLinearRules(d); }

void Problem07Step(Drill& d) { DrawCollectStep(d, kProblem07); }
void Problem08Step(Drill& d) { DrawCollectStep(d, kProblem08); }

void Problem07Answer(Drill& d) { DrawCollectAnswer(d, kProblem07); }
void Problem08Answer(Drill& d) { DrawCollectAnswer(d, kProblem08); }

}  // namespace kobrix1
