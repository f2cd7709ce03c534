/*
 * Sets up the varlum1 letter table and builds on the framework's letter draw, worked line and
 * instruction text for the problem starts.
 */
#include "problems/varlum1/conventions.h"

#include <string_view>
#include <utility>

#include "framework/answer/answer.h"
#include "framework/display/display.h"
#include "framework/problem/letters.h"
#include "framework/problem/worked_line.h"
#include "framework/shell/shell.h"
#include "screen/cp932.h"

namespace varlum1 {

using drill::Drill;

constexpr std::string_view kLetters = "abxyc";

void SetLetterTable(Drill& d) { drill::SetLetterTable(d, kLetters); }

void DrawTwoLetters(Drill& d, float& first_pick, float& second_pick, std::string& first,
                    std::string& second) {
  // Both come from the first three; "c" never moves, and "y" closes up into the third place.
  const drill::LetterDraw draws[] = {{first_pick, first, 3}, {second_pick, second, 3}};
  drill::DrawDifferentLetters(d, kLetters, 4, draws);
  // Comparing first-byte codes puts the pair in alphabetical order, so "x" then "a" becomes "a"
  // then "x".
  if (scr::ASC(first) > scr::ASC(second)) std::swap(first, second);
}

// Row 33 is two rows below the question row, in colour 13.
void DrawWorkedAnswer(Drill& d, const std::string& text) { drill::DrawWorkedLine(d, 33, 13, text); }

const std::string& NotationInstruction() {
  return "次の式を文字式の表し方にしたがって書きなさい。"_sj;
}

}  // namespace varlum1
