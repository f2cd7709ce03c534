// Problems 5 and 6: p per cent of a square metres (p/100 a) and the price paid for x yen at a
// discount of k tenths ((10-k)/10 x), the coefficient a fraction in lowest terms; its decimal
// form is accepted too. Neither problem draws the key number that the last run of either drew.
#include "framework/answer/answer.h"
#include "framework/display/fraction_text.h"
#include "problems/varlum2/conventions.h"
#include "problems/varlum2/members.h"
#include "problems/varlum2/problems.h"
#include "screen/cp932.h"

namespace varlum2 {

namespace {

// A key number drawn again while it equals FMAESU; FMAESU then keeps it. The two problems'
// numbers never meet (31..51 and 2..6), so each avoids only its own last number.
template <class DrawOnce>
float DrawNotLast(Drill& d, DrawOnce draw_once) {
  float v;
  do v = draw_once(); while (v == M(d).FMAESU);
  M(d).FMAESU = v;
  return v;
}

// p, 31 to 51 and never a multiple of ten: a drawn 40 becomes 41 (so 41 comes twice as
// often) and a drawn 50 becomes 51.
float DrawPercent(Drill& d) {
  float p = d.screen.RND_INT(20, 31);
  if (p == 40) p = 41;
  if (p == 50) p = 51;
  return p;
}

// num/den through ReduceFraction: X$(1) = the reduced fraction, RAB$(1) = its working. The
// reduced fraction in typed form ("7/20").
std::string ReduceCoefficient(Drill& d, float num, float den) {
  d.X_sa(1) = drill::ReducedFractionText(d, num, den);
  d.RAB_sa(1) = d.A3_s;
  return d.TKAI1_s;
}

}  // namespace

Next Problem05(Drill& d) {
  OpenProblem(d, 5, 800, 144);
  d.T_a(1) = DrawNotLast(d, [&d] { return DrawPercent(d); });
  const std::string coefficient = ReduceCoefficient(d, d.T_a(1), 100);
  drill::NumbersToStrings(d);
  d.T_sa(2) = "0." + d.T_sa(1);  // two places: p never ends in 0
  SetProblemGrid(d, 54);
  return FinishDescribed(d, {.question_y = 108,
                             .question = " am^2の土地の"_sj + d.T_sa(1) + "％の面積"_sj,
                             .unit = "(m^2)　　"_sj,
                             .expected = coefficient + "a",
                             .alternative = d.T_sa(2) + "a"});
}

Next Problem06(Drill& d) {
  OpenProblem(d, 6, 800, 144);
  d.T_a(21) = DrawNotLast(d, [&d] { return d.screen.RND_INT(5, 2); });
  d.T_a(22) = 10 - d.T_a(21);
  const std::string coefficient = ReduceCoefficient(d, d.T_a(22), 10);
  drill::NumbersToStrings(d);
  d.T_sa(23) = "0." + d.T_sa(22);
  SetProblemGrid(d, 54);
  return FinishDescribed(
      d, {.question_y = 108,
          .question = " 定価が x 円のパソコンを "_sj + d.T_sa(21) + "割引きで買ったときの代金"_sj,
          .unit = "(円)　　"_sj,
          .expected = coefficient + "x",
          .alternative = d.T_sa(23) + "x",
          .third = d.T_a(22) == 5 ? "x/2" : ""});
}

void Problem05Hint(Drill& d) { DrawRow(d, -16, 31, 15, d.T_sa(1) + "％＝"_sj + d.RAB_sa(1)); }
void Problem05Step(Drill& d) { DrawWorkedLine(d, 32, 15, "a*" + d.X_sa(1)); }
void Problem05Answer(Drill& d) {
  DrawWorkedLine(d, 33, 13, "=" + d.X_sa(1) + "a　　  (m^2)"_sj);
  DrawWorkedLine(d, 35, 13, d.T_sa(2) + "a　　  (m^2) でもよい"_sj);
}

void Problem06Hint(Drill& d) {
  DrawRow(d, -16, 31, 15, " 定価の"_sj + d.T_sa(21) + "割引きだから"_sj);
  DrawWorkedLine(d, 32, 15, "支払った代金は、定価の"_sj + d.T_sa(22) + "割"_sj);
}

void Problem06Step(Drill& d) {
  DrawRow(d, -16, 33, 15, d.T_sa(22) + "割＝"_sj + d.RAB_sa(1));
  DrawWorkedLine(d, 34, 15, "x*" + d.X_sa(1));
}

void Problem06Answer(Drill& d) {
  DrawWorkedLine(d, 35, 13, "=" + d.X_sa(1) + "x　　  (円)"_sj);
  DrawWorkedLine(d, 36, 13, d.T_sa(23) + "x  (円) でもよい"_sj);
}

}  // namespace varlum2
