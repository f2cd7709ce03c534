#pragma once
// Entries of the kobrix1 slots 15 to 20, a monomial multiplied or divided by a number: each
// problem's start (entered by the shell's start dispatch; it returns where control goes on,
// the attempt loop) and its hint, step and answer hooks (called by the attempt loop; they
// return).
#include "framework/state/drill.h"
#include "framework/state/entry.h"

namespace kobrix1 {

// Times a positive integer.
drill::Next Problem15(drill::Drill& d);
void Problem15Hint(drill::Drill& d);
void Problem15Step(drill::Drill& d);
void Problem15Answer(drill::Drill& d);

// Divided by a positive integer.
drill::Next Problem16(drill::Drill& d);
void Problem16Hint(drill::Drill& d);
void Problem16Step(drill::Drill& d);
void Problem16Answer(drill::Drill& d);

// Times a negative integer.
drill::Next Problem17(drill::Drill& d);
void Problem17Hint(drill::Drill& d);
void Problem17Step(drill::Drill& d);
void Problem17Answer(drill::Drill& d);

// Divided by a negative integer.
drill::Next Problem18(drill::Drill& d);
void Problem18Hint(drill::Drill& d);
void Problem18Step(drill::Drill& d);
void Problem18Answer(drill::Drill& d);

// Divided by a positive fraction.
drill::Next Problem19(drill::Drill& d);
void Problem19Hint(drill::Drill& d);
void Problem19Step(drill::Drill& d);
void Problem19Answer(drill::Drill& d);

// Divided by a negative fraction.
drill::Next Problem20(drill::Drill& d);
void Problem20Hint(drill::Drill& d);
void Problem20Step(drill::Drill& d);
void Problem20Answer(drill::Drill& d);

}  // namespace kobrix1
