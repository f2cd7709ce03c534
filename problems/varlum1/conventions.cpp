#include "problems/varlum1/conventions.h"

#include <utility>

#include "framework/answer/answer.h"
#include "framework/display/display.h"
#include "framework/shell/shell.h"
#include "screen/cp932.h"

namespace varlum1 {

using drill::Drill;

void SetLetterTable(Drill& d) {
  static const char* const kLetters[] = {"a", "b", "x", "y", "c"};
  for (int i = 1; i <= 5; ++i) d.X_sa(i) = kLetters[i - 1];
}

void DrawTwoLetters(Drill& d, float& first_pick, float& second_pick, std::string& first,
                    std::string& second) {
  SetLetterTable(d);
  first_pick = d.scr.RND_INT(3, 1);
  first = d.X_sa(first_pick);
  for (float i = first_pick; i <= 3; ++i) d.X_sa(i) = d.X_sa(i + 1);
  second_pick = d.scr.RND_INT(3, 1);
  second = d.X_sa(second_pick);
  if (scr::ASC(first) > scr::ASC(second)) std::swap(first, second);
}

void DrawWorkedAnswer(Drill& d, const std::string& text) {
  DrawAt(d, d.X_a(31) + 16, d.Y_a(33), 13, text);
}

const std::string& NotationInstruction() {
  return "次の式を文字式の表し方にしたがって書きなさい。"_sj;
}

}  // namespace varlum1
