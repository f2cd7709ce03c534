#include "problems/varlum1/notation_draw.h"

#include <array>

#include "framework/answer/answer.h"
#include "problems/varlum1/conventions.h"
#include "problems/varlum1/members.h"
#include "screen/cp932.h"

namespace varlum1 {
namespace {

// The product of problem 12 by PP1: with an exponent (question) and written with "*"
// (answer). PP1 3 and 4 both square x.
struct SquaredProduct {
  const char* with_exponent;
  const char* with_stars;
};
constexpr std::array<SquaredProduct, 4> kSquaredProducts = {
    {{"a^2bx", "a*a*b*x"}, {"ab^2x", "a*b*b*x"}, {"abx^2", "a*b*x*x"}, {"abx^2", "a*b*x*x"}}};

}  // namespace

void NotationDraw(drill::Drill& d) {
  d.T_a(1) = d.screen.RND_INT(12, 2);
  M(d).PP1 = d.screen.RND_INT(4, 1);
  d.T_a(11) = d.screen.RND_INT(12, 2);
  d.T_a(21) = d.screen.RND_INT(12, 2);
  d.T_a(31) = d.screen.RND_INT(12, 2);
  d.T_a(32) = d.screen.RND_INT(12, 2);
  drill::NumbersToStrings(d);

  d.F_sa(1) = "a";
  d.F_sa(2) = "b";
  d.F_sa(3) = "x";
  const SquaredProduct& product = kSquaredProducts.at(static_cast<size_t>(M(d).PP1) - 1);
  d.F_sa(5) = product.with_exponent;
  d.F_sa(4) = product.with_stars;

  // The bracket of problem 13 always begins with "a"; its second letter is b, x, y or c.
  SetLetterTable(d);
  d.P = d.screen.RND_INT(4, 2);
  d.T_sa(13) = d.X_sa(d.P);
  d.T_sa(12) = d.X_sa(1);

  SetLetterTable(d);
  d.P = d.screen.RND_INT(4, 1);
  d.T_sa(22) = d.X_sa(d.P);

  DrawTwoLetters(d, d.B, d.P, d.T_sa(33), d.T_sa(34));
}

Next StartNotationProblem(drill::Drill& d, const NotationProblem& p) {
  OpenProblem(d, p.number, 448, 99);
  NotationDraw(d);
  SetProblemGrid(d, kRowStep);
  DrawInstruction(d, "次の式を*/を使って表しなさい。"_sj);
  DrawQuestion(d, "① "_sj + p.question(d));

  SetAnswerSlots(d, " ① "_sj, "　　"_sj, "  ");
  // Problems 13 to 15 set only the first three labels; the others stay as OpenProblem left them.
  if (!p.later_part_labels) {
    d.TANI_sa(3).clear();
    d.TANI_sa(4).clear();
  }
  StoreAnswers(d, p.answer(d), "");
  return drill::CloseProblem(d, drill::kNoThirdForm, "");
}

void DrawNotationAnswer(drill::Drill& d, const NotationProblem& p) {
  DrawWorkedAnswer(d, "=" + p.answer(d));
}

}  // namespace varlum1
