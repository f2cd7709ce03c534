// Problem 7: four expressions built from two everyday situations (mandarins and apples bought,
// a walk and a run to school); the learner writes in the notebook what each stands for. The
// program reads no meaning: "1" is right, anything else wrong, and the hooks show the meanings.
#include "framework/answer/answer.h"
#include "problems/varlum2/conventions.h"
#include "problems/varlum2/problems.h"
#include "screen/cp932.h"

namespace varlum2 {

namespace {

// A text under item column c (1 to 4, X(31..34)) on grid row `row`, one cell in from the column.
void DrawUnderItem(Drill& d, int column, int row, float colour, const std::string& text) {
  DrawAt(d, d.X_a(30 + column) + 16, d.Y_a(row), colour, text);
}

void DrawQuestion07(Drill& d) {
  const auto& T = d.T_sa;
  struct Line {
    float x, y;
    std::string text;
  };
  // The items stand in a row below the frame, one per 320 px column, in front of the column.
  const Line lines[] = {
      {64, 108, "①② 1個"_sj + T(1) + "円のミカンと１個"_sj + T(2) + "円のりんごを買うとき"_sj},
      {d.X_a(31) - 16, d.Y_a(31), "① "_sj + T(3) + T(1) + " (円)"_sj},
      {d.X_a(32) - 16, d.Y_a(31), "② "_sj + T(3) + T(1) + "+" + T(4) + T(2) + " (円)"_sj},
      {64, 144, "③④ 家から、分速"_sj + T(23) + "mで"_sj + T(21) + "分歩いた後、分速"_sj + T(24) +
                    "mで"_sj + T(22) + "分走って学校に行ったとき"_sj},
      {d.X_a(33) - 16, d.Y_a(31), "③ "_sj + T(21) + "+" + T(22) + " (分)"_sj},
      {d.X_a(34) - 16, d.Y_a(31), "④ "_sj + T(23) + T(21) + "+" + T(24) + T(22) + " (m)"},
  };
  DrawInstruction(d, "次の式の表す数量をノートに書きなさい。"_sj);
  for (const Line& line : lines) DrawAt(d, line.x, line.y, 15, line.text);
}

}  // namespace

Next Problem07(Drill& d) {
  OpenProblem(d, 7, 800, 180);
  d.T_a(3) = d.screen.RND_INT(8, 3);    // n mandarins
  d.T_a(4) = d.screen.RND_INT(6, 2);    // m apples
  d.T_a(23) = d.screen.RND_INT(9, 60);  // p, metres a minute walked
  d.T_a(24) = 3 * d.T_a(23);         // q, metres a minute run
  drill::NumbersToStrings(d);
  PickTwoLetters(d, "abcxyz", 3, d.P, d.P, d.T_sa(1), d.T_sa(2));    // the two prices
  PickTwoLetters(d, "xyzabc", 3, d.P, d.B, d.T_sa(21), d.T_sa(22));  // the two times
  SetProblemGrid(d, 36);
  DrawQuestion07(d);
  SetAnswerSlots(d, "  ", "　　"_sj, "  ");
  d.TKAI1_s = "1";
  return drill::CloseProblem(d, drill::kNoThirdForm, "ヒント→０、答え→１"_sj);
}

void Problem07Hint(Drill& d) {
  const auto& T = d.T_sa;
  DrawUnderItem(d, 1, 32, 13, "ミカン"_sj + T(3) + "個の代金"_sj);
  DrawUnderItem(d, 2, 32, 15, T(4) + T(2) + "は、りんご"_sj + T(4) + "個の代金"_sj);
}

void Problem07Step(Drill& d) {
  DrawUnderItem(d, 3, 32, 15, "単位が分だから、時間"_sj);
  DrawUnderItem(d, 4, 32, 15, d.T_sa(23) + d.T_sa(21) + "は、歩いた道のり"_sj);
}

void Problem07Answer(Drill& d) {
  const auto& T = d.T_sa;
  DrawUnderItem(d, 2, 33, 13, "ミカン"_sj + T(3) + "個と、りんご"_sj + T(4) + "個の代金"_sj);
  DrawUnderItem(d, 3, 33, 13, "家から学校までかかった時間"_sj);
  DrawUnderItem(d, 4, 33, 13, "家から学校までの道のり"_sj);
}

}  // namespace varlum2
