// Problem 1: four quantities written as letter expressions in the learner's notebook. The
// program cannot read the notebook, so the answer line only calls up the worked items:
// "1" is judged right and shows all four, anything else is wrong and shows them two by two.
#include <string>

#include "framework/answer/answer.h"
#include "problems/varlum1/conventions.h"
#include "problems/varlum1/problems.h"
#include "screen/cp932.h"

namespace varlum1 {
namespace {

struct Line {
  float x, y, colour;
  std::string text;
};

template <size_t N>
void DrawLines(Drill& d, const Line (&lines)[N]) {
  for (const Line& line : lines) DrawAt(d, line.x, line.y, line.colour, line.text);
}

// The prices, tickets and coins in the order they are drawn, their texts, and the two
// consecutive letters of the triangle.
void DrawNotebookValues(Drill& d) {
  d.T_a(1) = 10 * d.screen.RND_INT(9, 1);      // one mandarin
  d.T_a(2) = 100 * d.screen.RND_INT(3, 1);     // the box
  d.T_a(11) = 10 * d.screen.RND_INT(20, 90);   // adult ticket
  d.T_a(12) = 100 * d.screen.RND_INT(4, 5);    // child ticket
  const float kCoins[] = {5, 10, 50, 100, 500};
  for (int i = 1; i <= 5; ++i) d.X_a(i) = kCoins[i - 1];
  d.P = d.screen.RND_INT(2, 4);
  d.T_a(21) = d.X_a(d.P);
  d.P = d.screen.RND_INT(3, 1);
  d.T_a(22) = d.X_a(d.P);
  drill::NumbersToStrings(d);
  d.P = d.screen.RND_INT(6, 1);
  d.T_sa(31) = scr::CHR_s(96 + d.P);
  d.T_sa(32) = scr::CHR_s(97 + d.P);
}

void DrawNotebookItems(Drill& d) {
  const auto& T = d.T_sa;
  const Line kItems[] = {
      {64, 72, 15, "次の数量を表す式をノートに書きなさい。"_sj},
      {64, 108, 15,
       "① 1個"_sj + T(1) + "円のミカン x個 を"_sj + T(2) + "円 の箱に入れてもらったときの代金"_sj},
      {64, 144, 15,
       "② 大人"_sj + T(11) + "円のチケット a枚 と、子ども"_sj + T(12) + "円 のチケット b枚の代金"_sj},
      {64, 180, 15, "③ "_sj + T(21) + "円硬貨 x枚と"_sj + T(22) + "円硬貨　y枚をあわせた金額"_sj},
      {64, 216, 15, "④ 底辺の長さが"_sj + T(31) + "cm、高さが"_sj + T(32) + "cmの三角形の面積"_sj},
  };
  DrawLines(d, kItems);
}

}  // namespace

Next Problem01(Drill& d) {
  OpenProblem(d, 1, 800, 252);
  DrawNotebookValues(d);
  SetProblemGrid(d, kRowStep);
  DrawNotebookItems(d);
  SetAnswerSlots(d, "  ", "　　"_sj, "  ");
  const auto& T = d.T_sa;
  d.TKAI_sa(1, 1) = T(1) + "!" + T(2);
  d.TKAI_sa(2, 1) = T(11) + "!" + T(12);
  d.TKAI_sa(3, 1) = Stripped(d, "!" + T(22) + "ﾝ/"_sj + T(21));
  // The letter table as the last start that wrote it left it: this problem does not write it.
  d.TKAI_sa(4, 1) = d.X_sa(3) + d.X_sa(4);
  d.TKAI_sa(1, 2).clear();
  d.TKAI1_s.assign(1, '1');  // "1", the answer the guidance asks for
  return drill::CloseProblem(d, drill::kNoThirdForm, "ヒント→０、答え→１"_sj);
}

// Items ① and ② worked.
void Problem01Hint(Drill& d) {
  const auto& T = d.T_sa;
  const float x1 = d.X_a(31), x2 = d.X_a(32);
  const Line kLines[] = {
      {x1 - 32, d.Y_a(31), 15, "①　(代金)=(1個の値段)*(個数)"_sj},
      {x1, d.Y_a(32), 15, "(代金)="_sj + T(1) + "*x" + " (円)"_sj},
      {x1, d.Y_a(33), 15, "箱代"_sj + T(2) + "円を加えるから  "_sj},
      {x1, d.Y_a(34), 5, T(1) + "*x+" + T(2) + "  (円)"_sj},
      {x2 - 32, d.Y_a(31), 15, "② (代金)=(1枚の値段)*(枚数)"_sj},
      {x2, d.Y_a(32), 15, "(大人の代金)="_sj + T(11) + "*a" + " (円)"_sj},
      {x2, d.Y_a(33), 15, "(子どもの代金)="_sj + T(12) + "*b" + " (円)"_sj},
      {x2, d.Y_a(34), 15, "合計すると"_sj},
      {x2, d.Y_a(35), 5, T(11) + "*a+" + T(12) + "*b  (円)"_sj},
  };
  DrawLines(d, kLines);
}

// Items ③ and ④ worked.
void Problem01Step(Drill& d) {
  const auto& T = d.T_sa;
  const float x3 = d.X_a(33), x4 = d.X_a(34);
  const Line kLines[] = {
      {x3 - 32, d.Y_a(31), 15, "③ (金額)=(1枚の金額)*(枚数)"_sj},
      {x3, d.Y_a(32), 15, "("_sj + T(21) + "硬貨金額)="_sj + T(21) + "*x" + " (円)"_sj},
      {x3, d.Y_a(33), 15, "("_sj + T(22) + "硬貨金額)="_sj + T(22) + "*y" + " (円)"_sj},
      {x3, d.Y_a(34), 15, "合計すると"_sj},
      {x3, d.Y_a(35), 5, T(21) + "*x+" + T(22) + "*y  (円)"_sj},
      {x4 - 32, d.Y_a(31), 15, "④ (面積)=(底辺)*(高さ)/2"_sj},
      {x4 + 16, d.Y_a(32), 5, T(31) + "*" + T(32) + "/2  (cm^2)"},
  };
  DrawLines(d, kLines);
}

}  // namespace varlum1
