// Problems 16 and 18: a monomial divided by a positive integer (16) or a negative one in
// brackets (18). The worked step writes the division as a fraction to be reduced.
#include "framework/display/fraction_text.h"
#include "problems/kobrix1/monomial_frame.h"
#include "problems/kobrix1/monomial_number_sets.h"
#include "problems/kobrix1/problems.h"
#include "problems/kobrix1/product_panel.h"
#include "screen/cp932.h"

namespace kobrix1 {
namespace {

// The set from T$(first): the quotient's coefficient, the divisor, the dividend's
// coefficient; its letter F$(first). The question shows the divisor as `shown` gives it.
MonomialTexts ByIntegerTexts(const drill::Drill& d, int first, const std::string& shown) {
  const std::string& letter = d.F_sa(first);
  const std::string dividend = d.T_sa(first + 2) + letter;
  const std::string quotient = d.T_sa(first) + letter;
  return {"  " + dividend + "/" + shown, quotient,
          drill::StackedFraction(dividend, d.T_sa(first + 1)), "", quotient};
}

MonomialTexts Problem16Texts(const drill::Drill& d) { return ByIntegerTexts(d, 11, d.T_sa(12)); }
MonomialTexts Problem18Texts(const drill::Drill& d) { return ByIntegerTexts(d, 31, d.T_sa(35)); }

// Problem 16 stands 36 px higher than the other problems and its instruction one cell further
// right. Problem 18 shows its divisor in brackets (T$(35)), the step's denominator without.
// Rows: number, generator, texts, instruction x, question row Y(31), label, remark, its gap.
const MonomialProblem& Values(int k) {
  static const MonomialProblem kRows[] = {
      {16, MakeNumberSets15To18, Problem16Texts, 96, 252, "  ", "約分する"_sj, 32},
      {18, MakeNumberSets15To18, Problem18Texts, 64, 288, "  ", "約分する"_sj, 32},
  };
  return kRows[k == kRows[0].number ? 0 : 1];
}

}  // namespace

Next Problem16(Drill& d) { return StartMonomialProblem(d, Values(16)); }
void Problem16Hint(Drill& d) { DrawProductRules(d, ReciprocalRule::Without); }
void Problem16Step(Drill& d) { DrawMonomialStep(d, Values(16)); }
void Problem16Answer(Drill& d) { DrawMonomialAnswer(d, Values(16)); }

Next Problem18(Drill& d) { return StartMonomialProblem(d, Values(18)); }
void Problem18Hint(Drill& d) { DrawProductRules(d, ReciprocalRule::Without); }
void Problem18Step(Drill& d) { DrawMonomialStep(d, Values(18)); }
void Problem18Answer(Drill& d) { DrawMonomialAnswer(d, Values(18)); }

}  // namespace kobrix1
