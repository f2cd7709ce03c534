#pragma once
// The drill shell: start-up, title menu, view mode, start number, practice screen, attempt
// loop, problem end and menus, slot dispatch, marks and progress bar.
#include "framework/state/entry.h"
#include "screen/screen.h"

namespace drill {
struct Drill;

// Runs a program on a screen until it ends (title menu choice 3, or the window closed).
// Returns the process exit status.
int RunDrill(scr::Screen& screen, const ProgramInfo& program);

// The trampoline on its own: runs entries from `first` on an existing drill state until one
// ends the program. A runtime error continues at the error screen, an overflowing answer
// line at the attempt loop; a closed window (or a used-up key script) ends the run. Returns
// the exit status.
int RunEntries(Drill& d, Next first);

// Entries (never return to the caller; they return where control continues).
Next StartUp(Drill& d);
Next TitleMenu(Drill& d);
Next ViewMode(Drill& d);
Next ViewNextProblem(Drill& d);
Next AskStartNumber(Drill& d);
Next DrawPracticeScreen(Drill& d);
Next StartRound(Drill& d);
Next AttemptLoop(Drill& d);
Next WaitKeyThenAttempt(Drill& d);     // any key, then the attempt loop; no drill enters it yet
Next FinishProblem(Drill& d);
Next LastProblemMenu(Drill& d);
Next NextProblemMenu(Drill& d);
// The notice that only an answer without hints lets the learner go on, then the same problem
// again. No drill enters it yet.
Next RepeatRequiredNotice(Drill& d);
Next StartSlot(Drill& d, float slot);  // the start dispatch: enter slot k's start entry

// Routines.
void RandomizeFromClock(Drill& d);
void DispatchHintHook(Drill& d);
void DispatchStepHook(Drill& d);
void DispatchAnswerHook(Drill& d);
void DrawVerdictMark(Drill& d);
void DrawProgressBar(Drill& d);
void DrawProgressMark(Drill& d);
void DrawPracticeCount(Drill& d);

}  // namespace drill
