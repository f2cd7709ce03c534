// Problems 9 and 10, twins of one draw: the elder brother's height is d cm more than the
// younger's (a=b+d), and the change after buying pencils (m-px=y); each accepts three forms.
#include "problems/tessup/problems.h"
#include "problems/tessup/twin_draws.h"
#include "problems/tessup/word_problem.h"
#include "screen/cp932.h"

namespace tessup {
namespace {

// Problem 9: a = F$(1), b = F$(2), d = T$(1).
std::string HeightsEqual(Drill& d) { return d.F_sa(1) + "=" + d.F_sa(2) + "+" + d.T_sa(1); }
std::string HeightsDifference(Drill& d) { return d.F_sa(1) + "-" + d.F_sa(2) + "=" + d.T_sa(1); }
std::string HeightsLessD(Drill& d) { return d.F_sa(1) + "-" + d.T_sa(1) + "=" + d.F_sa(2); }

// Problem 10: m = T$(21), p = T$(22), x = F$(21), y = F$(22).
std::string Change(Drill& d) {
  return d.T_sa(21) + "-" + d.T_sa(22) + d.F_sa(21) + "=" + d.F_sa(22);
}
std::string ChangeFirst(Drill& d) {
  return d.F_sa(22) + "=" + d.T_sa(21) + "-" + d.T_sa(22) + d.F_sa(21);
}
std::string SumHandedOver(Drill& d) {
  return d.T_sa(21) + "=" + d.T_sa(22) + d.F_sa(21) + "+" + d.F_sa(22);
}

const WordProblem kProblem09{
    9, DrawHeightsAndChange, kSpread,
    [](Drill& d) {
      drill::DrawQuestion(d, "① 兄の身長"_sj + d.F_sa(1) + "ｃｍは、弟の身長"_sj + d.F_sa(2) +
                                 "ｃｍより"_sj + d.T_sa(1) + "ｃｍ高い。"_sj);
    },
    [](Drill& d) {
      StoreAnswers(d, HeightsEqual(d), HeightsDifference(d));
      return HeightsLessD(d);
    }};

const WordProblem kProblem10{
    10, DrawHeightsAndChange, {Col::First, Col::First, Col::Next},
    [](Drill& d) {
      DrawAt(d, d.X_a(33), d.Y_a(31), 15,
             "② "_sj + d.T_sa(21) + "円出して、"_sj + d.T_sa(22) + "円の鉛筆を"_sj + d.F_sa(21) +
                 "本買うと、おつりは"_sj + d.F_sa(22) + "円である。"_sj);
    },
    [](Drill& d) {
      StoreAnswers(d, Change(d), ChangeFirst(d));
      return SumHandedOver(d);
    }};

}  // namespace

Next Problem09(Drill& d) { return StartWordProblem(d, kProblem09); }
Next Problem10(Drill& d) { return StartWordProblem(d, kProblem10); }

void Problem09Hint(Drill& d) { DrawRelationRulesHint(d); }
void Problem10Hint(Drill& d) { DrawRelationRulesHint(d); }

void Problem09Step(Drill& d) {
  DrawWorkedLines(d, 32,
                  {{15, "兄が弟より"_sj + d.T_sa(1) + "ｃｍ高いのだから"_sj},
                   {15, d.F_sa(1) + "は"_sj + d.F_sa(2) + "より"_sj + d.T_sa(1) + "大きい"_sj}});
}

// The three accepted forms, each after the reason that leads to it.
void Problem09Answer(Drill& d) {
  const std::string a = d.F_sa(1), b = d.F_sa(2), n = d.T_sa(1);
  DrawWorkedLines(d, 34,
                  {{13, HeightsEqual(d)},
                   {15, a + "と"_sj + b + "の差が"_sj + n + "ともいえるから"_sj},
                   {13, HeightsDifference(d) + " でもよい"_sj},
                   {15, a + "から"_sj + n + "ひけば"_sj + b + "になるから"_sj},
                   {13, HeightsLessD(d) + " でもよい"_sj}});
}

// Half-width "(" and "-" stand beside full-width brackets; the screen shows them all
// full-width.
void Problem10Step(Drill& d) {
  DrawWorkedLines(d, 32,
                  {{15, "鉛筆"_sj + d.F_sa(21) + "本の代金は…"_sj + d.T_sa(22) + "*" + d.F_sa(21) +
                            " (円）"_sj},
                   {15, "("_sj + d.T_sa(21) + "円）-(鉛筆の代金）＝（おつり）　だから"_sj}},
                  33);
}

void Problem10Answer(Drill& d) {
  DrawWorkedLines(d, 34,
                  {{13, Change(d)},
                   {13, ChangeFirst(d) + " でもよい"_sj},
                   {13, SumHandedOver(d) + " でもよい"_sj}},
                  33);
}

}  // namespace tessup
