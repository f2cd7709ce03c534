// The trampoline: every entry returns where control continues, and this one loop runs them,
// so a learner can practise any number of problems and passes without the call stack
// growing.
#include "framework/answer/answer.h"
#include "framework/shell/shell.h"
#include "framework/state/drill.h"
#include "screen/errors.h"

namespace drill {

int RunEntries(Drill& d, Next next) {
  while (next.entry != nullptr) {
    const EntryFn running = next.entry;
    try {
      next = running(d);
    } catch (const AnswerOverflow&) {
      // The reading is dropped; the attempt it used up stays counted.
      next = Goto(AttemptLoop);
    } catch (const scr::RuntimeError&) {
      // An error on the error screen itself would bring the same screen back forever.
      if (running == ShowErrorAndHalt) throw;
      next = Goto(ShowErrorAndHalt);
    } catch (const scr::WindowClosed&) {
      return 0;
    } catch (const scr::ScriptExhausted&) {
      return 0;
    }
  }
  return 0;
}

int RunDrill(scr::Screen& screen, const ProgramInfo& program) {
  Drill d(screen);
  if (program.make_members != nullptr) d.program.reset(program.make_members());
  d.slots = program.slots;
  d.program_info = &program;
  // Runtime errors reach the error screen from the very start: RunEntries sends every one
  // there, start-up's included.
  return RunEntries(d, Goto(StartUp));
}

}  // namespace drill
