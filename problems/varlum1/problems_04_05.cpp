// Problems 4 and 5: minus one times a letter (written -L, a factor 1 is not written) and a
// letter times itself (written with the exponent 2).
#include "framework/answer/answer.h"
#include "problems/varlum1/conventions.h"
#include "problems/varlum1/one_letter.h"
#include "problems/varlum1/problems.h"
#include "problems/varlum1/rule_panel.h"
#include "screen/cp932.h"

namespace varlum1 {

Next Problem04(Drill& d) { return StartOneLetterProblem(d, {4, 21, " ③ "_sj, "③ -1*"_sj, "-"}); }

Next Problem05(Drill& d) {
  OpenProblem(d, 5, 448, 99);
  drill::NumbersToStrings(d);
  SetLetterTable(d);
  d.P = d.screen.RND_INT(4, 1);
  d.T_sa(31) = d.X_sa(d.P);
  const std::string& letter = d.T_sa(31);
  SetProblemGrid(d, kRowStep);
  DrawInstruction(d, NotationInstruction());
  DrawQuestion(d, "④ "_sj + letter + "*" + letter);
  SetAnswerSlots(d, " ④ "_sj, "　　"_sj, " ");
  // Stored without the "^": the answer editor does not keep the key that raises the 2.
  StoreAnswers(d, letter + "^2", "");
  return drill::CloseProblem(d, drill::kNoThirdForm, "");
}

void Problem04Hint(Drill& d) { DrawNotationRules(d, RuleSeven::Without); }
void Problem05Hint(Drill& d) { DrawNotationRules(d, RuleSeven::Without); }

void Problem04Answer(Drill& d) { DrawWorkedAnswer(d, "=" + d.TKAI_sa(1, 1)); }
// Built from the letter: the stored answer has lost the marker that raises the 2.
void Problem05Answer(Drill& d) { DrawWorkedAnswer(d, "=" + d.T_sa(31) + "^2"); }

}  // namespace varlum1
