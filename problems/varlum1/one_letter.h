#pragma once
// Problems 3 and 4 show one letter behind a factor 1 or -1 and want it written without the
// 1. Both draw the letter the same way, each from four entries of its own.
#include <string>

#include "framework/state/drill.h"
#include "framework/state/entry.h"

namespace varlum1 {

using drill::Next;

struct OneLetterProblem {
  float number;
  // T(first) is drawn from first to first + 3 and picks the letter among
  // T$(first .. first + 3) = "a", "b", "x", "y".
  int first;
  const std::string& label;     // before the answer field, the question's item number: " ② "
  const std::string& question;  // before the letter: "② 1*"
  const char* sign;             // before the letter in the answer: "" or "-"
};

// Start entry of problems 3 and 4; continues at the attempt loop.
Next StartOneLetterProblem(drill::Drill& d, const OneLetterProblem& p);

}  // namespace varlum1
