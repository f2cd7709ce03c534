#pragma once
// Entries of the tessup problem slots: each problem's start (entered by the shell's start
// dispatch; it returns where control continues, the attempt loop) and its hint, step and
// answer hooks (called by the attempt loop; they return).
#include "framework/state/drill.h"
#include "framework/state/entry.h"

namespace tessup {

using drill::Drill;
using drill::Next;

Next Problem01(Drill& d);
void Problem01Hint(Drill& d);
void Problem01Answer(Drill& d);

Next Problem02(Drill& d);
void Problem02Hint(Drill& d);
void Problem02Answer(Drill& d);

Next Problem03(Drill& d);
void Problem03Hint(Drill& d);
void Problem03Answer(Drill& d);

Next Problem04(Drill& d);
void Problem04Hint(Drill& d);
void Problem04Answer(Drill& d);

Next Problem05(Drill& d);
void Problem05Hint(Drill& d);
void Problem05Answer(Drill& d);

Next Problem06(Drill& d);
void Problem06Hint(Drill& d);
void Problem06Answer(Drill& d);

Next Problem07(Drill& d);
void Problem07Hint(Drill& d);
void Problem07Answer(Drill& d);

Next Problem08(Drill& d);
void Problem08Hint(Drill& d);
void Problem08Answer(Drill& d);

Next Problem09(Drill& d);
void Problem09Hint(Drill& d);
void Problem09Step(Drill& d);
void Problem09Answer(Drill& d);

Next Problem10(Drill& d);
void Problem10Hint(Drill& d);
void Problem10Step(Drill& d);
void Problem10Answer(Drill& d);

Next Problem11(Drill& d);
void Problem11Hint(Drill& d);
void Problem11Step(Drill& d);
void Problem11Answer(Drill& d);

Next Problem12(Drill& d);
void Problem12Hint(Drill& d);
void Problem12Step(Drill& d);
void Problem12Answer(Drill& d);

Next Problem13(Drill& d);
void Problem13Hint(Drill& d);
void Problem13Step(Drill& d);
void Problem13Answer(Drill& d);

Next Problem14(Drill& d);
void Problem14Hint(Drill& d);
void Problem14Step(Drill& d);
void Problem14Answer(Drill& d);

Next Problem15(Drill& d);
void Problem15Hint(Drill& d);
void Problem15Step(Drill& d);
void Problem15Answer(Drill& d);

}  // namespace tessup
