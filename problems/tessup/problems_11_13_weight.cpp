// Problems 11 and 13, weights in a pen case or a box. Problem 11: n pencils of a g in a case
// of c g weigh more than b g (na+c>b); problem 13: a box of w kg and c items of u kg weigh at
// most L kg (w+uc[L, "[" typed by F5). Their twins, 12 and 14, are in problems_12_14_product.cpp.
#include "problems/tessup/problems.h"
#include "problems/tessup/twin_draws.h"
#include "problems/tessup/word_problem.h"
#include "screen/cp932.h"

namespace tessup {
namespace {

// n = T$(1), a = F$(1), c = T$(2), b = F$(2).
std::string PencilsAndCase(Drill& d) { return d.T_sa(1) + d.F_sa(1) + "+" + d.T_sa(2); }
std::string Heavier(Drill& d) { return PencilsAndCase(d) + ">" + d.F_sa(2); }
std::string BoundFirst(Drill& d) { return d.F_sa(2) + "<" + PencilsAndCase(d); }

// w = T$(1), u = T$(2), L = T$(3), c = F$(1); the sign between, "[" or "≦".
std::string BoxFirst(Drill& d, const std::string& sign) {
  return d.T_sa(1) + "+" + d.T_sa(2) + d.F_sa(1) + sign + d.T_sa(3);
}
std::string ItemsFirst(Drill& d, const std::string& sign) {
  return d.T_sa(2) + d.F_sa(1) + "+" + d.T_sa(1) + sign + d.T_sa(3);
}
std::string LimitFirst(Drill& d) { return d.T_sa(3) + "]" + d.T_sa(1) + "+" + d.T_sa(2) + d.F_sa(1); }

// The second line of the question stands two cells in and 27 px below the first, off the grid.
void DrawTwoLineQuestion(Drill& d, const std::string& first, const std::string& second) {
  drill::DrawQuestion(d, first);
  DrawAt(d, d.X_a(31) + 32, d.Y_a(31) + 27, 15, second);
}

const WordProblem kProblem11{
    11, DrawPenCaseAndProduct, kSpread,
    [](Drill& d) {
      DrawTwoLineQuestion(d,
                          "① 1本"_sj + d.F_sa(1) + "ｇの鉛筆"_sj + d.T_sa(1) + "本を"_sj + d.T_sa(2) +
                              "ｇのペンケースに入れると、"_sj,
                          "全体の重さは"_sj + d.F_sa(2) + "ｇより重い。"_sj);
    },
    [](Drill& d) {
      StoreAnswers(d, Heavier(d), BoundFirst(d));
      return drill::MinusPairAnswer(d);
    }};

// Stored as built, without StripMarkup: the forms hold no marker.
const WordProblem kProblem13{
    13, DrawBoxAndProduct, kSpread,
    [](Drill& d) {
      DrawTwoLineQuestion(d,
                          "① 重さ"_sj + d.T_sa(1) + "ｋｇの箱に、1個"_sj + d.T_sa(2) + "ｋｇの品物を"_sj,
                          d.F_sa(1) + "個入れたら、"_sj + d.T_sa(3) + "ｋｇ以下になる。"_sj);
    },
    [](Drill& d) {
      d.TKAI_sa(1, 1) = BoxFirst(d, "[");
      d.TKAI_sa(1, 2) = ItemsFirst(d, "[");
      d.TKAI1_s = d.TKAI_sa(1, 2);
      return LimitFirst(d);
    }};

}  // namespace

Next Problem11(Drill& d) { return StartWordProblem(d, kProblem11); }
Next Problem13(Drill& d) { return StartWordProblem(d, kProblem13); }

// The panel, then the weight of all the pencils below the question.
void Problem11Hint(Drill& d) {
  DrawRelationRulesHint(d);
  DrawWorkedLines(d, 33,
                  {{15, "鉛筆全部の重さは…"_sj + d.T_sa(1) + "*" + d.F_sa(1) + " (ｇ）"_sj}});
}
void Problem13Hint(Drill& d) { DrawRelationRulesHint(d); }

void Problem11Step(Drill& d) {
  DrawWorkedLines(
      d, 34, {{15, "鉛筆全部とペンケースをあわせた重さは　"_sj + PencilsAndCase(d) + "（ｇ）"_sj}});
}
void Problem13Step(Drill& d) {
  DrawWorkedLines(
      d, 33,
      {{15, "（全体の重さ）＝"_sj + d.T_sa(1) + "+" + d.T_sa(2) + "*" + d.F_sa(1) + "(ｋｇ)"_sj}});
}

void Problem11Answer(Drill& d) {
  DrawWorkedLines(d, 35, {{13, Heavier(d)}, {13, BoundFirst(d) + " でもよい"_sj}});
}

// The rows hold the two-byte "≦" itself where the stored forms have the typed "[", and come in
// the order SKAI$, TKAI2$, TKAI1$.
void Problem13Answer(Drill& d) {
  DrawWorkedLines(d, 34,
                  {{13, BoxFirst(d, "≦"_sj)},
                   {13, LimitFirst(d) + " でもよい"_sj},
                   {13, ItemsFirst(d, "≦"_sj) + " でもよい"_sj}});
}

}  // namespace tessup
