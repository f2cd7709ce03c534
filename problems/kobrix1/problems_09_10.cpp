// Problems 9 and 10: removing a bracket after "+" (ka+(-la-m), set 1) and after "-"
// (kx-(-lx+m), set 2). Each start draws both sets and the letters (seven draws) and shows its
// own set with its own letter, "a" and "x" shared out by the letter draw.
#include <string>

#include "framework/answer/answer.h"
#include "framework/problem/letters.h"
#include "problems/kobrix1/conventions.h"
#include "problems/kobrix1/linear_panel.h"
#include "problems/kobrix1/pair_sets.h"
#include "problems/kobrix1/problems.h"
#include "problems/kobrix1/term_boxes.h"
#include "problems/kobrix1/term_strings.h"
#include "screen/cp932.h"

namespace kobrix1 {
namespace {

struct BracketProblem {
  float number;
  int set;               // 0: T(1..8), F$(1); 20: T(21..28), F$(21)
  Operation operation;   // the bracket added (after "+") or taken away (after "-")
  float constant_width;  // of the bracketed constant's box on the step row
  // The numbers that fill the constant's box on the step row and on the answer row.
  int step_constant_decider, answer_constant_decider;
};

constexpr BracketProblem kProblem09{9, 0, Operation::Sum, 32, 2, 2};
constexpr BracketProblem kProblem10{10, 20, Operation::Difference, 48, 24, 26};

Next StartBracket(Drill& d, const BracketProblem& p) {
  OpenKobrix1Problem(d, p.number, kFrameRight, kFrameBottom);
  // Set 1: ka+(-la-m), the bracket added; set 2: kx-(-lx+m), the bracket taken away.
  DrawPairSet(d, 0, {0, -1, Operation::Sum});
  DrawPairSet(d, 20, {0, 1, Operation::Difference});
  drill::NumbersToStrings(d);
  drill::DrawLetterPairs(d, {&d.F_sa(1)}, {&d.F_sa(21)});
  MakeSetTermStrings(d, 0);
  MakeSetTermStrings(d, 20);
  SetProblemGrid(d, 36);
  DrawInstruction(d, SimplifyInstruction());
  const auto& T = d.T_sa;
  const int c = p.set;
  const std::string& x = d.F_sa(c + 1);
  DrawQuestion(d, "① "_sj + T(c + 1) + x + T(c + 2) + SignOf(p.operation) + "(" + T(c + 3) + x +
                      T(c + 4) + ")");
  SetAnswerSlots(d, " ① "_sj, "　　"_sj, "  ");
  StoreAnswerWithMk(d, T(c + 7) + x + T(c + 8));
  return drill::CloseProblem(d, drill::MinusPairAnswer(d), LetterTermFirstGuidance());
}

// The question's terms on its row: the leading term, the sign, and the bracketed terms on
// their frame, each with a bullet where the sign before the bracket changes them.
void DrawBracketStep(Drill& d, const BracketProblem& p) {
  const int c = p.set;
  const std::string& x = d.F_sa(c + 1);
  const Bullet bullet = p.operation == Operation::Difference ? Bullet::SignChange : Bullet::None;
  const float x0 = d.X_a(32), y = d.Y_a(31);
  const Term leading[] = {LetterTerm(d.T_sa(c + 1) + x, d.T_a(c + 1))};
  DrawTermRow(d, x0, y, leading);
  DrawOperatorBox(d, SignOf(p.operation));
  DrawBracketFrame(d, x0 + 96, y, 64 + p.constant_width + 16);
  const Term inside[] = {LetterTerm(d.T_sa(c + 3) + x, d.T_a(c + 3), bullet),
                         NumberTerm(d.T_sa(c + 2) + d.T_sa(c + 4), d.T_a(p.step_constant_decider),
                                    p.constant_width, bullet)};
  DrawTerms(d, inside);
}

// The expression without the bracket, as a line and as boxes, then the result.
void DrawBracketAnswer(Drill& d, const BracketProblem& p) {
  const int c = p.set;
  const auto& T = d.T_sa;
  const std::string& x = d.F_sa(c + 1);
  const Term row[] = {LetterTerm(T(c + 1) + x, d.T_a(c + 1)),
                      LetterTerm(T(c + 5) + x, d.T_a(c + 5)),
                      NumberTerm(T(c + 2) + T(c + 6), d.T_a(p.answer_constant_decider), 32)};
  DrawTermLine(d, 32, row);
  DrawResultOnRow33(d, "=" + T(c + 7) + x + T(c + 8));
}

}  // namespace

Next Problem09(Drill& d) { return StartBracket(d, kProblem09); }
Next Problem10(Drill& d) { return StartBracket(d, kProblem10); }

void Problem09Hint(Drill& d) { DrawLinearRules(d); }
void Problem10Hint(Drill& d) { DrawLinearRules(d); }

void Problem09Step(Drill& d) { DrawBracketStep(d, kProblem09); }
void Problem10Step(Drill& d) { DrawBracketStep(d, kProblem10); }

void Problem09Answer(Drill& d) { DrawBracketAnswer(d, kProblem09); }
void Problem10Answer(Drill& d) { DrawBracketAnswer(d, kProblem10); }

}  // namespace kobrix1
