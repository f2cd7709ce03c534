#pragma once
// Entries of the kobrix2 problem slots: each problem's start (entered by the shell's start
// dispatch; it returns where control continues, the attempt loop) and its hint, step and
// answer hooks (called by the attempt loop; they return). Every hint is the method panel.
#include "framework/state/drill.h"
#include "framework/state/entry.h"

namespace kobrix2 {

using drill::Drill;
using drill::Next;

// 1: m(pa+q); 2: (pa-q)*(-m).
Next Problem01(Drill& d);
void Problem01Step(Drill& d);
void Problem01Answer(Drill& d);
Next Problem02(Drill& d);
void Problem02Step(Drill& d);
void Problem02Answer(Drill& d);

// 3: a fraction times a binomial; 4: a negative fraction times a binomial.
Next Problem03(Drill& d);
void Problem03Step(Drill& d);
void Problem03Answer(Drill& d);
Next Problem04(Drill& d);
void Problem04Step(Drill& d);
void Problem04Answer(Drill& d);

// 5: a binomial divided by a number; 6: by a fraction.
Next Problem05(Drill& d);
void Problem05Step(Drill& d);
void Problem05Answer(Drill& d);
Next Problem06(Drill& d);
void Problem06Step(Drill& d);
void Problem06Answer(Drill& d);

// 7: a fraction with a binomial numerator times a number.
Next Problem07(Drill& d);
void Problem07Step(Drill& d);
void Problem07Answer(Drill& d);

// 8: m(pa+q)+n(ra+s); 9: m(pa-q)-n(-ra+s); 10: (1/m)(mpa-mq)-n(-ra+s).
Next Problem08(Drill& d);
void Problem08Step(Drill& d);
void Problem08Answer(Drill& d);
Next Problem09(Drill& d);
void Problem09Step(Drill& d);
void Problem09Answer(Drill& d);
Next Problem10(Drill& d);
void Problem10Step(Drill& d);
void Problem10Answer(Drill& d);

}  // namespace kobrix2
