// Placeholders until the real routines land; each is deleted when its routine is written.
#include "framework/shell/drill.h"
#include "framework/shell/shell.h"
#include "framework/shell/shell.h"

namespace drill {

// Every entry here returns EndProgram, so a trampoline run that reaches any of them stops there
// with exit and no further entry runs.
Next StartUp(Drill& d) { (void)d; return EndProgram(); }
Next TitleMenu(Drill& d) { (void)d; return EndProgram(); }
Next ViewMode(Drill& d) { (void)d; return EndProgram(); }
Next ViewNextProblem(Drill& d) { (void)d; return EndProgram(); }
Next AskStartNumber(Drill& d) { (void)d; return EndProgram(); }
Next DrawPracticeScreen(Drill& d) { (void)d; return EndProgram(); }
Next StartRound(Drill& d) { (void)d; return EndProgram(); }
Next AttemptLoop(Drill& d) { (void)d; return EndProgram(); }
Next WaitKeyThenAttempt(Drill& d) { (void)d; return EndProgram(); }
Next FinishProblem(Drill& d) { (void)d; return EndProgram(); }
Next LastProblemMenu(Drill& d) { (void)d; return EndProgram(); }
Next NextProblemMenu(Drill& d) { (void)d; return EndProgram(); }
Next RepeatRequiredNotice(Drill& d) { (void)d; return EndProgram(); }
// The slot number is ignored, so there is no range check and no throw for a slot outside 1 to 24
// or without a start entry.
Next StartSlot(Drill& d, float slot) { (void)d; (void)slot; return EndProgram(); }
// The void routines leave the drill state as it was. For example, nothing seeds the random
// generator here, and A keeps whatever value it had.
void RandomizeFromClock(Drill& d) { (void)d; }
void DispatchHintHook(Drill& d) { (void)d; }
void DispatchStepHook(Drill& d) { (void)d; }
void DispatchAnswerHook(Drill& d) { (void)d; }
void DrawVerdictMark(Drill& d) { (void)d; }
void DrawProgressBar(Drill& d) { (void)d; }
void DrawProgressMark(Drill& d) { (void)d; }
void DrawPracticeCount(Drill& d) { (void)d; }

}  // namespace drill
