#pragma once
// Problems 15 to 20 multiply and divide a monomial (a number times one letter) by a number.
// Their starts are one frame, driven by a row of per-problem values, and their worked step
// and worked answer stand in one layout below the question.
#include <string>

#include "framework/state/drill.h"
#include "framework/state/entry.h"

namespace kobrix1 {

using drill::Next;

// What a problem shows and accepts, built from the number set it shows. The worked lines are
// drawn behind an "=".
struct MonomialTexts {
  std::string question;  // its two-cell prefix ("① " or two blanks) included
  std::string answer;    // the expected answer, typed form
  std::string step;      // hook 2
  std::string working;   // hook 3's line above the result, in 19 and 20 ("" elsewhere)
  std::string result;    // hook 3's last line
};

struct MonomialProblem {
  float number;
  void (*make_number_sets)(drill::Drill& d);  // the whole generator of the problem's group
  MonomialTexts (*texts)(const drill::Drill& d);
  float instruction_x;
  float question_row;    // Y(31)
  std::string label;     // before the answer field
  std::string remark{};  // behind the worked step (none in 15 and 17)
  float remark_gap = 0;  // from the end of the step to the remark
};

// The start: badge and frame, the group's number sets, grid, instruction and question, the
// expected answer with "mk" and "-k,k" (k = T$(1), set 1's first number whichever set is
// shown) beside it, then the attempt loop. The guidance line stays empty.
Next StartMonomialProblem(drill::Drill& d, const MonomialProblem& p);

// Hook 2: "=" and the step from (X(31) + 16, Y(32)) in colour 15, the remark behind it in
// colour 11.
void DrawMonomialStep(drill::Drill& d, const MonomialProblem& p);

// Hook 3: "=" and the result from (X(31) + 16, Y(33)) in colour 13; a working line first
// pushes the result one row down and stands in colour 15.
void DrawMonomialAnswer(drill::Drill& d, const MonomialProblem& p);

}  // namespace kobrix1
