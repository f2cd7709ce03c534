#include "problems/varlum2/conventions.h"

#include <cstring>

#include "framework/problem/extra_answers.h"
#include "screen/cp932.h"

namespace varlum2 {

void DrawRow(Drill& d, float dx, int row, float colour, const std::string& text) {
  DrawAt(d, d.X_a(31) + dx, d.Y_a(row), colour, text);
}

void PickTwoLetters(Drill& d, const char* letters, float choices, float& first_pick,
                    float& second_pick, std::string& first, std::string& second) {
  const int n = static_cast<int>(std::strlen(letters));
  for (int i = 1; i <= n; ++i) d.X_sa(i) = std::string(1, letters[i - 1]);
  first_pick = d.scr.RND_INT(choices, 1);
  first = d.X_sa(first_pick);
  for (float i = first_pick; i <= n - 1; ++i) d.X_sa(i) = d.X_sa(i + 1);
  second_pick = d.scr.RND_INT(choices - 1, 1);
  second = d.X_sa(second_pick);
}

Next FinishDescribed(Drill& d, const Described& p) {
  DrawInstruction(d, "次の数量を表す式を書きなさい。"_sj);
  DrawAt(d, 64, p.question_y, 15, p.question);
  SetAnswerSlots(d, p.label, p.unit, "  ");
  StoreAnswers(d, p.expected, p.alternative);
  if (p.xq_too) d.TKAI1_s = drill::XqAnswer(d);
  return drill::CloseProblem(d, p.third, "");
}

}  // namespace varlum2
