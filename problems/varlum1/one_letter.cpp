/*
 * Starts problems 3 and 4. Each draws one of four letters, shows it behind the problem's factor,
 * and stores the letter with the problem's sign as the one accepted answer.
 */
#include "problems/varlum1/one_letter.h"

#include "framework/answer/answer.h"
#include "problems/varlum1/conventions.h"
#include "screen/cp932.h"

namespace varlum1 {

Next StartOneLetterProblem(drill::Drill& d, const OneLetterProblem& p) {
  OpenProblem(d, p.number, 448, 99);
  // The drawn value is used below as the index of a letter entry.
  d.T_a(p.first) = d.screen.RND_INT(4, static_cast<float>(p.first));
  drill::NumbersToStrings(d);
  // Written over the number strings of the same entries, which nothing shows.
  const char* const kLetters[] = {"a", "b", "x", "y"};
  for (int i = 0; i < 4; ++i) d.T_sa(p.first + i) = kLetters[i];
  // The drawn number indexes the four letters just written. With first 11, a draw of 13 gives
  // T$(13) = "x".
  const std::string letter = d.T_sa(d.T_a(p.first));
  SetProblemGrid(d, kRowStep);
  DrawInstruction(d, NotationInstruction());
  DrawQuestion(d, p.question + letter);
  SetAnswerSlots(d, p.label, "　　"_sj, " ");
  StoreAnswers(d, p.sign + letter, "");
  return drill::CloseProblem(d, drill::kNoThirdForm, "");
}

}  // namespace varlum1
