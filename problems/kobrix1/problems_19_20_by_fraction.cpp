// Problems 19 and 20: a monomial divided by a positive fraction (19) or a negative one in
// brackets (20). The worked step multiplies by the reciprocal; the worked answer cancels q
// and then shows the product.
#include "problems/kobrix1/monomial_frame.h"
#include "problems/kobrix1/monomial_number_sets.h"
#include "problems/kobrix1/problems.h"
#include "problems/kobrix1/product_panel.h"
#include "screen/cp932.h"

namespace kobrix1 {
namespace {

enum class Sign { Positive, Negative };

// The set from T$(first): p, q, r, q * r, p * r with the set's sign; its letter F$(first);
// the divisor X$(fraction) and its reciprocal X$(fraction + 1). A negative number stands in
// brackets.
MonomialTexts ByFractionTexts(const drill::Drill& d, int first, int fraction, Sign sign) {
  const auto shown = [sign](const std::string& number) {
    return sign == Sign::Negative ? "(" + number + ")" : number;
  };
  const std::string& letter = d.F_sa(first);
  const std::string dividend = d.T_sa(first + 3) + letter;
  const std::string& p = d.T_sa(first);
  const std::string quotient = d.T_sa(first + 4) + letter;
  return {"  " + dividend + "/" + shown(d.X_sa(fraction)), quotient,
          dividend + "*" + shown(d.X_sa(fraction + 1)),
          d.T_sa(first + 2) + letter + "*" + shown(sign == Sign::Negative ? "-" + p : p), quotient};
}

MonomialTexts Problem19Texts(const drill::Drill& d) {
  return ByFractionTexts(d, 1, 1, Sign::Positive);
}
MonomialTexts Problem20Texts(const drill::Drill& d) {
  return ByFractionTexts(d, 21, 3, Sign::Negative);
}

// Rows: number, generator, texts, instruction x, question row Y(31), label, remark, its gap.
const MonomialProblem& Values(int k) {
  static const MonomialProblem kRows[] = {
      {19, MakeNumberSets19To20, Problem19Texts, 64, 288, "  ", "逆数をかけ、約分する"_sj, 64},
      {20, MakeNumberSets19To20, Problem20Texts, 64, 288, "  ", "逆数をかけ、約分する"_sj, 64},
  };
  return kRows[k == kRows[0].number ? 0 : 1];
}

}  // namespace

Next Problem19(Drill& d) { return StartMonomialProblem(d, Values(19)); }
void Problem19Hint(Drill& d) { DrawProductRules(d, ReciprocalRule::With); }
void Problem19Step(Drill& d) { DrawMonomialStep(d, Values(19)); }
void Problem19Answer(Drill& d) { DrawMonomialAnswer(d, Values(19)); }

Next Problem20(Drill& d) { return StartMonomialProblem(d, Values(20)); }
void Problem20Hint(Drill& d) { DrawProductRules(d, ReciprocalRule::With); }
void Problem20Step(Drill& d) { DrawMonomialStep(d, Values(20)); }
void Problem20Answer(Drill& d) { DrawMonomialAnswer(d, Values(20)); }

}  // namespace kobrix1
