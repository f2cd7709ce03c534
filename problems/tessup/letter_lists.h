#pragma once
// Draws without replacement from lists held at positions 1..n of a string array, as the
// relation page and the sides page make them: a position is drawn, its entry taken, and the
// later entries move down one place to close the gap (entry n keeps its old value; nothing
// is cleared).
#include <initializer_list>
#include <string>

#include "framework/state/drill.h"

namespace tessup {

// P = a random position 1..n.
float DrawPosition(drill::Drill& d, float n);

// Entry P of the list, then position P removed from the list's first n entries (KK runs
// over the places that move; when P is n nothing moves).
std::string TakeAt(drill::Drill& d, drill::Arr<std::string>& list, float n);

// Different letters from a fresh letter list X$(1..4) = "a", "b", "x", "y" into the members
// given, in order: each drawn into P from the letters still in the list (4, then 3 ...);
// every letter but the last is removed, KK counting the places that move.
void DrawDifferentLetters(drill::Drill& d, std::initializer_list<std::string*> letters);

}  // namespace tessup
