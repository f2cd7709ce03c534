/*
 * Implements the kobrix1 opening, the answer store with the extra answer, the grid-row step and
 * result lines, and the instruction texts.
 */
#include "problems/kobrix1/conventions.h"

#include "screen/cp932.h"

namespace kobrix1 {

void OpenKobrix1Problem(Drill& d, float k, float wx2, float wy2) {
  // The framework opening runs first; then the figure point table is zeroed.
  drill::OpenProblem(d, k, wx2, wy2);
  drill::ClearFigurePoints(d);
}

void StoreAnswerWithMk(Drill& d, const std::string& expected) {
  drill::StoreAnswers(d, expected, "");
  // The extra answer is taken from MkAnswer after the expected answers are stored.
  d.TKAI1_s = drill::MkAnswer(d);
}

void DrawStepOnRow32(Drill& d, const std::string& text) { DrawWorkedLine(d, 32, 15, text); }

void DrawResultOnRow33(Drill& d, const std::string& text) { DrawWorkedLine(d, 33, 13, text); }

const std::string& SimplifyInstruction() { return "次の式を簡単にしなさい。"_sj; }

const std::string& LetterTermFirstGuidance() { return "2x+3 のように文字の項を先に入力"_sj; }

}  // namespace kobrix1
