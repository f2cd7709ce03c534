/*
 * Implements the varlum2 shared helpers: a line placed on the question grid, a two-letter draw
 * handed to the framework's different-letter draw, and the common end of the described-quantity
 * problems, which draws instruction and question, stores answers and closes the problem.
 */
#include "problems/varlum2/conventions.h"

#include "framework/problem/extra_answers.h"
#include "framework/problem/letters.h"
#include "screen/cp932.h"

namespace varlum2 {

void DrawRow(Drill& d, float dx, int row, float colour, const std::string& text) {
  DrawAt(d, d.X_a(31) + dx, d.Y_a(row), colour, text);
}

void PickTwoLetters(Drill& d, std::string_view letters, float choices, float& first_pick,
                    float& second_pick, std::string& first, std::string& second) {
  const drill::LetterDraw draws[] = {{first_pick, first, choices},
                                     {second_pick, second, choices - 1}};
  drill::DrawDifferentLetters(d, letters, static_cast<float>(letters.size()), draws);
}

Next FinishDescribed(Drill& d, const Described& p) {
  DrawInstruction(d, "次の数量を表す式を書きなさい。"_sj);
  DrawAt(d, 64, p.question_y, 15, p.question);
  SetAnswerSlots(d, p.label, p.unit, "  ");
  StoreAnswers(d, p.expected, p.alternative);
  // This must run after StoreAnswers, so that the fixed "xq" replaces the alternative stored in
  // TKAI1$.
  if (p.xq_too) d.TKAI1_s = drill::XqAnswer(d);
  return drill::CloseProblem(d, p.third, "");
}

}  // namespace varlum2
