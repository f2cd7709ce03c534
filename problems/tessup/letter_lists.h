#pragma once
// Draws without replacement from lists held at positions 1..n of a string array, as the
// relation page and the sides page make them: a position is drawn into P, and its entry is
// taken with drill::TakeEntry, KK counting the places that move.
#include <initializer_list>
#include <string>

#include "framework/state/drill.h"

namespace tessup {

// P = a random position 1..n.
float DrawPosition(drill::Drill& d, float n);

// Different letters from a fresh letter list X$(1..4) = "a", "b", "x", "y" into the members
// given, in order: each drawn into P from the letters still in the list (4, then 3 ...);
// every letter but the last is removed, KK counting the places that move.
void DrawLettersFromAbxy(drill::Drill& d, std::initializer_list<std::string*> letters);

}  // namespace tessup
