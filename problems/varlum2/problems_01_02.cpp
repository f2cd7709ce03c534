// Problems 1 and 2: a price as an expression, n mandarins' worth plus a box (nx+m) and adult
// and child tickets (pa+qb), accepted with the two terms in either order. The two share one
// draw: problem 1 shows the first two prices, problem 2 the last two.
#include "framework/answer/answer.h"
#include "problems/varlum2/conventions.h"
#include "problems/varlum2/problems.h"
#include "screen/cp932.h"

namespace varlum2 {
namespace {

// n (10..90) and m (100..300) for problem 1, p (900..1090) and q (500..800) for problem 2.
void DrawPrices(Drill& d) {
  d.T_a(1) = 10 * d.screen.RND_INT(9, 1);
  d.T_a(2) = 100 * d.screen.RND_INT(3, 1);
  d.T_a(21) = 10 * d.screen.RND_INT(20, 90);
  d.T_a(22) = 100 * d.screen.RND_INT(4, 5);
}

void OpenPriceProblem(Drill& d, float k) {
  OpenProblem(d, k, 800, 144);
  DrawPrices(d);
  drill::NumbersToStrings(d);
  SetProblemGrid(d, 36);
}

const std::string& Yen() { return "(円)　　"_sj; }

}  // namespace

Next Problem01(Drill& d) {
  OpenPriceProblem(d, 1);
  const auto& T = d.T_sa;
  return FinishDescribed(
      d, {.question_y = 108,
          .question = "① 1個"_sj + T(1) + "円のミカン x個 を"_sj + T(2) +
                      "円 の箱に入れてもらったときの代金"_sj,
          .unit = Yen(),
          .expected = T(1) + "x+" + T(2),
          .alternative = T(2) + "+" + T(1) + "x",
          .label = " ① "_sj});
}

Next Problem02(Drill& d) {
  OpenPriceProblem(d, 2);
  const auto& T = d.T_sa;
  return FinishDescribed(
      d, {.question_y = 108,
          .question = " 大人"_sj + T(21) + "円のチケット a枚 と、子ども"_sj + T(22) +
                      "円 のチケット b枚の代金"_sj,
          .unit = Yen(),
          .expected = T(21) + "a+" + T(22) + "b",
          .alternative = T(22) + "b+" + T(21) + "a"});
}

void Problem01Hint(Drill& d) {
  DrawRow(d, -16, 31, 15, "① (ミカンの代金)="_sj + d.T_sa(1) + "*x" + " (円)"_sj);
}

void Problem01Step(Drill& d) {
  DrawWorkedLine(d, 32, 15, "箱代"_sj + d.T_sa(2) + "円を加えるから  "_sj);
  DrawWorkedLine(d, 33, 15, d.T_sa(1) + "*x+" + d.T_sa(2));
}

void Problem01Answer(Drill& d) {
  DrawWorkedLine(d, 34, 13, "=" + d.T_sa(1) + "x+" + d.T_sa(2) + "  (円)"_sj);
}

void Problem02Hint(Drill& d) {
  DrawRow(d, -16, 31, 15, " (チケットの代金)=(1枚の値段)*(枚数)"_sj);
  DrawWorkedLine(d, 32, 15, "(大人のチケットの代金)="_sj + d.T_sa(21) + "*a" + " (円)"_sj);
}

void Problem02Step(Drill& d) {
  DrawWorkedLine(d, 33, 15, "(子どものチケットの代金)="_sj + d.T_sa(22) + "*b" + " (円)"_sj);
  DrawWorkedLine(d, 34, 15, "合計すると"_sj);
  DrawWorkedLine(d, 35, 15, d.T_sa(21) + "*a+" + d.T_sa(22) + "*b");
}

void Problem02Answer(Drill& d) {
  DrawWorkedLine(d, 36, 13, "=" + d.T_sa(21) + "a+" + d.T_sa(22) + "b  (円)"_sj);
}

}  // namespace varlum2
