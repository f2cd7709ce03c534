/*
 * Holds the steps that every kobrix2 problem repeats. A start calls OpenKobrix2Problem,
 * DrawExercise and CloseKobrix2Problem in that order. The step and answer hooks draw through
 * DrawWorkedStep and DrawWorkedResult.
 */
#include "problems/kobrix2/conventions.h"

#include "framework/problem/extra_answers.h"
#include "framework/problem/problem_start.h"
#include "framework/problem/worked_line.h"
#include "problems/kobrix2/members.h"
#include "screen/cp932.h"

namespace kobrix2 {

using drill::Drill;

void OpenKobrix2Problem(Drill& d, float k) { drill::OpenProblem(d, k, 448, 99); }

void DrawExercise(Drill& d, float dx, const std::string& exercise) {
  drill::SetProblemGrid(d, 54);
  drill::DrawInstruction(d, "次の計算をしなさい。"_sj);
  drill::DrawAt(d, d.X_a(31) + dx, d.Y_a(31), 15, exercise);
}

Next CloseKobrix2Problem(Drill& d, const std::string& answer, AnswerKept kept) {
  // Only PartWithTemplates accepts the extra answers and the minus pair.
  const bool extras = kept == AnswerKept::PartWithTemplates;
  drill::SetAnswerSlots(d, "  ", "　　"_sj, "  ");
  if (kept == AnswerKept::Whole) {
    d.TKAI1_s = answer;
  } else {
    drill::StoreAnswers(d, answer, "");
    d.TKAI1_s = extras ? drill::MkAnswer(d) : "";
  }
  // Without extras the third form is kNoThirdForm, so only TKAI$ and TKAI1$ decide a match.
  return drill::CloseProblem(d, extras ? drill::MinusPairAnswer(d) : drill::kNoThirdForm,
                             "2x+3 のように文字の項を先に入力"_sj);
}

void DrawWorkedStep(Drill& d, int row, const std::string& line, const std::string& remark) {
  drill::DrawWorkedLine(d, row, 15, line);
  Members& m = M(d);
  // The remark goes 64 px behind the pen position held in XI1, YI1.
  drill::DrawRemarkBehind(d, m.XI1, m.YI1, 64, remark);
}

void DrawWorkedResult(Drill& d, int row, const std::string& line) {
  drill::DrawWorkedLine(d, row, 13, line);
}

const std::string& UseDistributiveLaw() { return "分配法則を使う"_sj; }
const std::string& RemoveBracketAndReduce() { return "分配法則で（　）をはずし、約分する"_sj; }
const std::string& RemoveBracketsByTheLaw() { return "分配法則を利用してかっこをはずす"_sj; }
const std::string& Simplify() { return "式を簡単にする"_sj; }

}  // namespace kobrix2
