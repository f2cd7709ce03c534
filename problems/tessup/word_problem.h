#pragma once
// The start that problems 9 to 14 share: a described relation to be written as an equation or
// inequality. Around the problem's own question and answers it opens the problem (frame to
// (448, 99)), makes the pair's draws, lays the grid (rows 36 px apart down to Y(38)), draws the
// relation instruction, sets the blank answer labels and hands over with the third text.
#include <string>

#include "problems/tessup/conventions.h"

namespace tessup {

struct WordProblem {
  float number;
  void (*draw)(Drill&);  // the twin pair's generator
  Columns columns;
  void (*question)(Drill&);        // in colour 15 from Y(31) in the item's column
  std::string (*answers)(Drill&);  // stores the accepted forms; returns the third (TKAI2$)
};

Next StartWordProblem(Drill& d, const WordProblem& p);

// Hook 1 of problems 9 to 14: the relation rule panel from (16, 108).
void DrawRelationRulesHint(Drill& d);

}  // namespace tessup
