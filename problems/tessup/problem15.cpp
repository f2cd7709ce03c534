// Problem 15, the notebook task: two price expressions of pencils (one at a letter price) and
// notebooks (at another), one an equation and one an inequality, whose meaning the learner
// writes in the notebook. "1" shows the answer; "0" is wrong and so brings the next hint.
#include <cmath>

#include "framework/answer/answer.h"
#include "framework/problem/letters.h"
#include "problems/tessup/conventions.h"
#include "problems/tessup/problems.h"
#include "problems/tessup/rule_panels.h"
#include "screen/cp932.h"

namespace tessup {
namespace {

// INT(1.8 * n) with 1.8 held in single precision (just below 1.8) and the product not rounded
// back to single: 5 notebooks go with 8 pencils and 10 with 17, not 9 and 18.
float PencilsFor(float notebooks) {
  const float factor = 1.8f;
  return static_cast<float>(std::floor(static_cast<double>(factor) * notebooks));
}

void DrawNumbers(Drill& d) {
  d.T_a(2) = d.screen.RND_INT(5, 5);
  d.T_a(1) = PencilsFor(d.T_a(2));
  d.T_a(22) = d.screen.RND_INT(5, 6);
  d.T_a(21) = PencilsFor(d.T_a(22));
  d.T_a(23) = 1000 * d.screen.RND_INT(2, 1);
  drill::NumbersToStrings(d);
}

// Each relation sign (X$) with how the answer reads it (RAB$); then the inequality drawn from
// entries 2 to 5 and the equation put into expression ① (P = 1) or ②: the sign and ending of
// ① in T$(11), T$(12), of ② in T$(31), T$(32).
void DrawRelations(Drill& d) {
  static const char* const kSigns[] = {"=", "<", ">", "[", "]"};
  static const std::string* const kEndings[] = {&"になる。"_sj, &"より安い。"_sj, &"より高い。"_sj,
                                                &"以下である。"_sj, &"以上である。"_sj};
  for (int i = 1; i <= 5; ++i) {
    d.X_sa(i) = kSigns[i - 1];
    d.RAB_sa(i) = *kEndings[i - 1];
  }
  d.P = d.screen.RND_INT(4, 2);
  d.T_sa(31) = d.X_sa(d.P);
  d.T_sa(32) = d.RAB_sa(d.P);
  d.P = d.screen.RND_INT(2, 1);
  if (d.P == 1) {
    d.T_sa(11) = d.X_sa(1);
    d.T_sa(12) = d.RAB_sa(1);
  } else {
    d.T_sa(11) = d.T_sa(31);
    d.T_sa(12) = d.T_sa(32);
    d.T_sa(31) = d.X_sa(1);
    d.T_sa(32) = d.RAB_sa(1);
  }
}

void DrawPage(Drill& d) {
  DrawAt(d, 64, 72, 11, "答えをノートに書きなさい。"_sj);
  DrawAt(d, 64, 99, 15,
         "鉛筆1本の値段が"_sj + d.F_sa(1) + "円、ノート1冊の値段が"_sj + d.F_sa(2) + "円のとき、"_sj);
  DrawAt(d, 64, 126, 15, "次の式はどんなことを表していますか。"_sj);
  drill::DrawQuestion(d, "① "_sj + d.T_sa(1) + d.F_sa(1) + d.T_sa(11) + d.T_sa(2) + d.F_sa(2));
  DrawAt(d, d.X_a(33), d.Y_a(31), 15,
         "② "_sj + d.T_sa(21) + d.F_sa(1) + "+" + d.T_sa(22) + d.F_sa(2) + d.T_sa(31) + d.T_sa(23));
}

}  // namespace

Next Problem15(Drill& d) {
  OpenProblem(d, 15, 480, 162);
  drill::ClearFigurePoints(d);
  DrawNumbers(d);
  drill::DrawLetterPairs(d, {&d.F_sa(1), &d.F_sa(2)});
  DrawRelations(d);
  SetProblemGrid(d, 36, 288, 38);
  DrawPage(d);
  SetBlankAnswerLabels(d);
  // No typed meaning is stored: "1" is the answer, SKAI$ stays empty and matches nothing.
  for (int k = 1; k <= 4; ++k) d.TKAI_sa(k, 1) = d.TKAI_sa(k, 2) = "";
  d.TKAI1_s = "1";
  return drill::CloseProblem(d, drill::MinusPairAnswer(d), "ヒント→０、解答→１"_sj);
}

// Beside the taller question frame.
void Problem15Hint(Drill& d) { DrawRelationRules(d, 480, 108); }

// What each term stands for, under the expression it belongs to.
void Problem15Step(Drill& d) {
  const std::string a = d.F_sa(1), b = d.F_sa(2);
  DrawWorkedLines(d, 33,
                  {{15, d.T_sa(1) + a + "は、鉛筆"_sj + d.T_sa(1) + "本の代金"_sj},
                   {15, d.T_sa(2) + b + "は、ノート"_sj + d.T_sa(2) + "冊の代金"_sj}});
  DrawWorkedLines(d, 33,
                  {{15, d.T_sa(21) + a + "+" + d.T_sa(22) + b + "は、鉛筆"_sj + d.T_sa(21) +
                            "本とノート"_sj + d.T_sa(22) + "冊の代金"_sj}},
                  33);
}

// Each expression read out, ending as its sign says.
void Problem15Answer(Drill& d) {
  DrawWorkedLines(d, 35,
                  {{13, "鉛筆"_sj + d.T_sa(1) + "本の代金は、ノート"_sj + d.T_sa(2) +
                            "冊の代金"_sj + d.T_sa(12)}});
  DrawWorkedLines(d, 35,
                  {{13, "鉛筆"_sj + d.T_sa(21) + "本とノート"_sj + d.T_sa(22) + "冊の代金は、"_sj +
                            d.T_sa(23) + "円"_sj + d.T_sa(32)}},
                  33);
}

}  // namespace tessup
