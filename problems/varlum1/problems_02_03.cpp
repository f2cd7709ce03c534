// Problems 2 and 3: a product of letters and a number written with "*" (b*n*a), and 1 times
// a letter; the learner writes them by the notation rules (nab, and the letter alone).
#include "framework/answer/answer.h"
#include "problems/varlum1/conventions.h"
#include "problems/varlum1/one_letter.h"
#include "problems/varlum1/problems.h"
#include "problems/varlum1/rule_panel.h"
#include "screen/cp932.h"

namespace varlum1 {

Next Problem02(Drill& d) {
  OpenProblem(d, 2, 448, 99);
  d.T_a(1) = d.screen.RND_INT(11, 2);  // n, 2 to 12
  drill::NumbersToStrings(d);
  SetProblemGrid(d, kRowStep);
  DrawInstruction(d, NotationInstruction());
  DrawQuestion(d, "① b*"_sj + d.T_sa(1) + "*a");
  SetAnswerSlots(d, " ① "_sj, "　　"_sj, " ");
  StoreAnswers(d, d.T_sa(1) + "ab", "");
  return drill::CloseProblem(d, drill::kNoThirdForm, "");
}

Next Problem03(Drill& d) { return StartOneLetterProblem(d, {3, 11, " ② "_sj, "② 1*"_sj, ""}); }

void Problem02Hint(Drill& d) { DrawNotationRules(d, RuleSeven::Without); }
void Problem03Hint(Drill& d) { DrawNotationRules(d, RuleSeven::Without); }

void Problem02Answer(Drill& d) { DrawWorkedAnswer(d, "=" + d.TKAI_sa(1, 1)); }
void Problem03Answer(Drill& d) { DrawWorkedAnswer(d, "=" + d.TKAI_sa(1, 1)); }

}  // namespace varlum1
