/*
 * Builds problems 11 to 14 from a TwoExpressionProblem row. StartTwoExpressions draws both number
 * sets, turns them into term strings and shows set p.set. The other functions only read the T and
 * T$ values the start left behind, so they must run after it on the same drill state.
 * DrawBracketedRow uses rows 31 and 32. DrawWithoutBrackets and DrawLikeTermsTogether take their
 * row as an argument, and DrawTwoExpressionResult closes the answer on row 35.
 */
#include "problems/kobrix1/two_expressions.h"

#include "framework/answer/answer.h"
#include "framework/problem/letters.h"
#include "problems/kobrix1/conventions.h"
#include "problems/kobrix1/term_boxes.h"
#include "problems/kobrix1/term_strings.h"
#include "screen/cp932.h"

namespace kobrix1 {
namespace {

// The letter of the shown set: F$(1) for set A, F$(21) for set B.
const std::string& Letter(const Drill& d, const TwoExpressionProblem& p) {
  return d.F_sa(p.set + 1);
}

// The term T(c+i) with the letter, or alone.
Term LetterAt(Drill& d, const TwoExpressionProblem& p, int i, Bullet bullet = Bullet::None) {
  // The fill follows the number T(c+i), not its text, so a coefficient shown as "-" is still
  // coloured negative.
  return LetterTerm(d.T_sa(p.set + i) + Letter(d, p), d.T_a(p.set + i), bullet);
}
Term NumberAt(Drill& d, const TwoExpressionProblem& p, int i, Bullet bullet = Bullet::None) {
  // Number terms use the wide 48 px box.
  return NumberTerm(d.T_sa(p.set + i), d.T_a(p.set + i), 48, bullet);
}

}  // namespace

Next StartTwoExpressions(Drill& d, const TwoExpressionProblem& p) {
  OpenKobrix1Problem(d, p.number, kFrameRight, kFrameBottom);
  // Set A: ka+m and -la-n; set B: kx-m and -lx+n.
  DrawPairSet(d, 0, {1, -1, p.operation});
  // Both sets are drawn whichever set is shown, with set A first.
  DrawPairSet(d, 20, {-1, 1, p.operation});
  // NumbersToStrings must come before the patches below, because they edit the strings it writes.
  drill::NumbersToStrings(d);
  drill::DrawLetterPairs(d, {&d.F_sa(1)}, {&d.F_sa(21)});
  MakeSetTermStrings(d, 0);
  MakeSetTermStrings(d, 20);
  SetProblemGrid(d, 36);
  DrawInstruction(d, p.operation == Operation::Sum ? "次の２つの式をたしなさい。"_sj
                                                   : "左の式から右の式をひきなさい。"_sj);
  const auto& T = d.T_sa;
  const int c = p.set;
  const std::string& x = Letter(d, p);
  // With k = 3, m = 2, l = 4, n = 5 in set A, the line reads "① 3a+2 , -4a-5".
  DrawQuestion(d, "① "_sj + T(c + 1) + x + T(c + 2) + " , " + T(c + 3) + x + T(c + 4));
  SetAnswerSlots(d, " ① "_sj, "　　"_sj, "  ");
  // The accepted answer is T$(c+7), the letter, then T$(c+8). T$(c+7) has no leading "+", and
  // T$(c+8) is empty when the constant is zero.
  drill::StoreAnswers(d, T(c + 7) + x + T(c + 8), "");
  // Only rows flagged accepts_mk replace TKAI1$; the others keep what StoreAnswers left.
  if (p.accepts_mk) d.TKAI1_s = drill::MkAnswer(d);
  return drill::CloseProblem(d, drill::MinusPairAnswer(d), LetterTermFirstGuidance());
}

void DrawBracketedRow(Drill& d, const TwoExpressionProblem& p) {
  const auto& T = d.T_sa;
  const int c = p.set;
  const std::string& x = Letter(d, p);
  const float x0 = d.X_a(32), y = d.Y_a(32);
  // The remark uses the question's row, Y(31).
  DrawAt(d, x0, d.Y_a(31), 13,
         p.operation == Operation::Sum ? "()をつけてたす。"_sj : "()をつけてひく。"_sj);
  DrawWorkedLine(d, 32, 15,
                 "=(" + T(c + 1) + x + T(c + 2) + ")" + SignOf(p.operation) + "(" + T(c + 3) + x +
                     T(c + 4) + ")");
  const Term left[] = {LetterAt(d, p, 1), NumberAt(d, p, 2)};
  // After the two boxes the pen sits at x0 + 64 + 48 = x0 + 112. The sign drawn at x0 + 120
  // therefore falls in the gap before the frame at x0 + 144.
  DrawTermRow(d, x0, y, left);
  // The operator stands as text in the gap between the left boxes and the frame.
  DrawAt(d, x0 + 120, y, 13, SignOf(p.operation));
  // The 128 px frame holds the right expression's 64 + 48 = 112 px of boxes behind its 8 px inset.
  DrawBracketFrame(d, x0 + 144, y, 128);
  // Only a difference flips the right expression's signs, so only then do its boxes carry bullets.
  const Bullet bullet = p.operation == Operation::Difference ? Bullet::SignChange : Bullet::None;
  const Term right[] = {LetterAt(d, p, 3, bullet), NumberAt(d, p, 4, bullet)};
  DrawTerms(d, right);
}

void DrawWithoutBrackets(Drill& d, const TwoExpressionProblem& p, int row) {
  // Terms 5 and 6 are the right expression as it enters the result, already negated for a
  // difference.
  const Term terms[] = {LetterAt(d, p, 1), NumberAt(d, p, 2), LetterAt(d, p, 5), NumberAt(d, p, 6)};
  DrawTermLine(d, row, terms);
}

void DrawLikeTermsTogether(Drill& d, const TwoExpressionProblem& p, int row) {
  // These are the same four terms reordered: letter terms first, then numbers.
  const Term terms[] = {LetterAt(d, p, 1), LetterAt(d, p, 5), NumberAt(d, p, 2), NumberAt(d, p, 6)};
  DrawTermLine(d, row, terms);
}

void DrawTwoExpressionResult(Drill& d, const TwoExpressionProblem& p) {
  // Colour 13 sets the result apart from the colour 15 steps.
  DrawWorkedLine(d, 35, 13, "=" + d.T_sa(p.set + 7) + Letter(d, p) + d.T_sa(p.set + 8));
}

}  // namespace kobrix1
