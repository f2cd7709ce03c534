// Problems 6 and 7: a product of x, a, a number n, b and a repeated letter R written with
// "*" (problem 7 with a factor (-1) before R). The learner writes the number first, the
// letters in the order a, b, x and the repeated letter with the exponent 2. The two share one
// start: problem 7 keeps its values ten entries further on and has the extra factor.
#include <string>

#include "framework/answer/answer.h"
#include "problems/varlum1/conventions.h"
#include "problems/varlum1/members.h"
#include "problems/varlum1/problems.h"
#include "problems/varlum1/rule_panel.h"
#include "screen/cp932.h"

namespace varlum1 {
namespace {

struct Product {
  float number;           // problem number
  int base;               // T(base+1) holds n, F$(base+1..base+5) the letters
  float Members::*choice;  // PP1 or PP2: which letter is repeated
  bool minus;             // the factor (-1) before R
};

constexpr Product kProblem06{6, 0, &Members::PP1, false};
constexpr Product kProblem07{7, 10, &Members::PP2, true};

// The letters a, b, x written with the exponent on the repeated one, by the choice 1 to 4.
const char* ExponentForm(float choice) {
  if (choice == 1) return "a^2bx";
  if (choice == 2) return "ab^2x";
  return "abx^2";
}

// F$(b+1..b+4) = "a", "b", "x", "y"; the choice writes the repeated letter over one of them
// and then into F$(b+4), the last factor; F$(b+5) is the letters with the exponent.
void SetProductLetters(Drill& d, int b, float choice) {
  const char* const kLetters[] = {"a", "b", "x", "y"};
  for (int i = 1; i <= 4; ++i) d.F_sa(b + i) = kLetters[i - 1];
  // Choices 3 and 4 both repeat x: 4 puts it over the "y", which so never shows.
  d.F_sa(b + choice) = choice == 1 ? "a" : choice == 2 ? "b" : "x";
  d.F_sa(b + 5) = ExponentForm(choice);
  d.F_sa(b + 4) = d.F_sa(b + choice);
}

Next StartProduct(Drill& d, const Product& p) {
  const int b = p.base;
  float& choice = M(d).*p.choice;
  OpenProblem(d, p.number, 448, 99);
  d.T_a(b + 1) = d.screen.RND_INT(12, 2);  // n, 2 to 13
  choice = d.screen.RND_INT(4, 1);
  drill::NumbersToStrings(d);
  SetProductLetters(d, b, choice);
  SetProblemGrid(d, kRowStep);
  DrawInstruction(d, NotationInstruction());
  const auto& F = d.F_sa;
  DrawQuestion(d, "① "_sj + F(b + 3) + "*" + F(b + 1) + "*" + d.T_sa(b + 1) + "*" + F(b + 2) +
                      (p.minus ? "*(-1)" : "") + "*" + F(b + 4));
  SetAnswerSlots(d, " ① "_sj, "　"_sj, "  ");
  StoreAnswers(d, (p.minus ? "-" : "") + d.T_sa(b + 1) + F(b + 5), "");
  return drill::CloseProblem(d, drill::kNoThirdForm, "");
}

// Drawn from the number and the exponent form, so that the 2 shows raised.
void DrawProductAnswer(Drill& d, const Product& p) {
  DrawWorkedAnswer(d, std::string("=") + (p.minus ? "-" : "") + d.T_sa(p.base + 1) +
                          d.F_sa(p.base + 5));
}

}  // namespace

Next Problem06(Drill& d) { return StartProduct(d, kProblem06); }
Next Problem07(Drill& d) { return StartProduct(d, kProblem07); }

void Problem06Hint(Drill& d) { DrawNotationRules(d, RuleSeven::With); }
void Problem07Hint(Drill& d) { DrawNotationRules(d, RuleSeven::With); }

void Problem06Answer(Drill& d) { DrawProductAnswer(d, kProblem06); }
void Problem07Answer(Drill& d) { DrawProductAnswer(d, kProblem07); }

}  // namespace varlum1
