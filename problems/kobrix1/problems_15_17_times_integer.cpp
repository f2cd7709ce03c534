// Problems 15 and 17: a monomial times a positive integer (15) or a negative one in brackets
// (17). The worked step brings the two numbers together in front of the letter.
#include "problems/kobrix1/monomial_frame.h"
#include "problems/kobrix1/monomial_number_sets.h"
#include "problems/kobrix1/problems.h"
#include "problems/kobrix1/product_panel.h"
#include "screen/cp932.h"

namespace kobrix1 {
namespace {

// The set from T$(first): k, the factor as shown, their product; its letter F$(first).
MonomialTexts TimesIntegerTexts(const drill::Drill& d, int first, const std::string& prefix) {
  const std::string& k = d.T_sa(first);
  const std::string& factor = d.T_sa(first + 1);
  const std::string& letter = d.F_sa(first);
  const std::string product = d.T_sa(first + 2) + letter;
  return {prefix + k + letter + "*" + factor, product, k + "*" + factor + "*" + letter, "",
          product};
}

MonomialTexts Problem15Texts(const drill::Drill& d) { return TimesIntegerTexts(d, 1, "① "_sj); }
MonomialTexts Problem17Texts(const drill::Drill& d) { return TimesIntegerTexts(d, 21, "  "); }

// Only problem 15 carries the item label ①, before the question and the answer field.
// Rows: number, generator, texts, instruction x, question row Y(31), label, remark, its gap.
const MonomialProblem& Values(int k) {
  static const MonomialProblem kRows[] = {
      {15, MakeNumberSets15To18, Problem15Texts, 64, 288, " ① "_sj, "", 0},
      {17, MakeNumberSets15To18, Problem17Texts, 64, 288, "  ", "", 0},
  };
  return kRows[k == kRows[0].number ? 0 : 1];
}

}  // namespace

Next Problem15(Drill& d) { return StartMonomialProblem(d, Values(15)); }
void Problem15Hint(Drill& d) { DrawProductRules(d, ReciprocalRule::Without); }
void Problem15Step(Drill& d) { DrawMonomialStep(d, Values(15)); }
void Problem15Answer(Drill& d) { DrawMonomialAnswer(d, Values(15)); }

Next Problem17(Drill& d) { return StartMonomialProblem(d, Values(17)); }
void Problem17Hint(Drill& d) { DrawProductRules(d, ReciprocalRule::Without); }
void Problem17Step(Drill& d) { DrawMonomialStep(d, Values(17)); }
void Problem17Answer(Drill& d) { DrawMonomialAnswer(d, Values(17)); }

}  // namespace kobrix1
