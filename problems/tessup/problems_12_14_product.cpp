// Problems 12 and 14: the product of two letters is less than (12) or at least (14) a number
// n; the twins of 11 and 13, whose draws they share. Each accepts the product first and the
// number first, the sign mirrored.
#include "problems/tessup/problems.h"
#include "problems/tessup/twin_draws.h"
#include "problems/tessup/word_problem.h"
#include "screen/cp932.h"

namespace tessup {
namespace {

struct ProductRelation {
  const std::string& word;  // "未満" or "以上"
  const char* sign;         // with the product on the left
  const char* mirrored;     // with n on the left
  int field;                // the answer part that holds the forms
};

const ProductRelation kLessThan{"未満"_sj, "<", ">", 1};
// Problem 14 keeps its forms in field 2, so SKAI$ joins to TKAI$(2,1).
const ProductRelation kAtLeast{"以上"_sj, "]", "[", 2};

std::string Product(Drill& d) { return d.F_sa(21) + d.F_sa(22); }
std::string ProductFirst(Drill& d, const ProductRelation& r) { return Product(d) + r.sign + d.T_sa(21); }
std::string NumberFirst(Drill& d, const ProductRelation& r) { return d.T_sa(21) + r.mirrored + Product(d); }

void DrawProductQuestion(Drill& d, const ProductRelation& r) {
  DrawAt(d, d.X_a(33), d.Y_a(31), 15,
         "② "_sj + d.F_sa(21) + "と"_sj + d.F_sa(22) + "の積は"_sj + d.T_sa(21) + r.word +
             "である。"_sj);
}

std::string StoreProductForms(Drill& d, const ProductRelation& r) {
  if (r.field == 1) {
    StoreAnswers(d, ProductFirst(d, r), NumberFirst(d, r));
  } else {
    d.TKAI_sa(r.field, 1) = ProductFirst(d, r);
    d.TKAI_sa(r.field, 2) = NumberFirst(d, r);
    d.TKAI1_s = d.TKAI_sa(r.field, 2);
  }
  return drill::MinusPairAnswer(d);
}

void DrawProductStep(Drill& d) {
  DrawWorkedLines(d, 33, {{15, d.F_sa(21) + "と"_sj + d.F_sa(22) + "の積は…"_sj + Product(d)}}, 33);
}

void DrawProductAnswer(Drill& d, const ProductRelation& r) {
  DrawWorkedLines(d, 34, {{13, ProductFirst(d, r)}, {13, NumberFirst(d, r) + " でもよい"_sj}}, 33);
}

constexpr Columns kFoldedThird{Col::Next, Col::First, Col::Next};  // 64, 384, 64, 384

const WordProblem kProblem12{
    12, DrawPenCaseAndProduct, kFoldedThird,
    [](Drill& d) { DrawProductQuestion(d, kLessThan); },
    [](Drill& d) { return StoreProductForms(d, kLessThan); }};

const WordProblem kProblem14{
    14, DrawBoxAndProduct, kFoldedThird,
    [](Drill& d) { DrawProductQuestion(d, kAtLeast); },
    [](Drill& d) { return StoreProductForms(d, kAtLeast); }};

}  // namespace

Next Problem12(Drill& d) { return StartWordProblem(d, kProblem12); }
Next Problem14(Drill& d) { return StartWordProblem(d, kProblem14); }

void Problem12Hint(Drill& d) { DrawRelationRulesHint(d); }
void Problem14Hint(Drill& d) { DrawRelationRulesHint(d); }

void Problem12Step(Drill& d) { DrawProductStep(d); }
void Problem14Step(Drill& d) { DrawProductStep(d); }

void Problem12Answer(Drill& d) { DrawProductAnswer(d, kLessThan); }
void Problem14Answer(Drill& d) { DrawProductAnswer(d, kAtLeast); }

}  // namespace tessup
