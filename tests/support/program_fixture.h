#pragma once
// A drill state of any program on the headless screen: the program's slot table and members
// in place, as RunDrill puts them. Entering an entry (start-up, a problem's start) runs
// the real trampoline (problem start, attempt loop, answer editor, judging, hooks, menus)
// until the key script is used up. Header only.
#include <memory>
#include <string>
#include <string_view>

#include "framework/shell/shell.h"
#include "framework/state/drill.h"
#include "framework/state/entry.h"
#include "tests/support/function_keys.h"
#include "tests/support/trace_log.h"
#include "tools/replay/typing_screen.h"

namespace drilltest {

// Puts the program's slot table and fresh members into a drill state.
inline void AttachProgram(drill::Drill& d, const drill::ProgramInfo& program) {
  d.slots = program.slots;
  d.program.reset(program.make_members ? program.make_members() : nullptr);
  d.program_info = &program;
}

// The drill state as start-up leaves it: problem count, answer line, arrays.
inline void SetUpAsStartUp(drill::Drill& d, const drill::ProgramInfo& program) {
  d.SAIGO = static_cast<float>(program.saigo());
  d.KAIX = 480;
  d.KAIY = 576;
  drill::DimensionArrays(d);
}

struct ProgramFixture : TraceLog {
  // Scripted keys are typed the way a person types: only while the program waits for one,
  // so the keyboard flushes of start-up and the prompts discard none of them.
  replay::TypingScreen screen;
  drill::Drill d{screen};

  explicit ProgramFixture(const drill::ProgramInfo& program) {
    Attach(screen);
    SetUpAsStartUp(d, program);
    AttachProgram(d, program);
    // A run ends soon after its keys: the menus after a problem redraw on every poll.
    screen.SetIdlePollLimit(20);
  }

  // Enters a start (or any entry) with these keys to type; returns when they are used up.
  void Run(drill::EntryFn entry, std::string_view keys = "") {
    screen.AddKeys(keys);
    drill::RunEntries(d, drill::Goto(entry));
  }

  // The problem's first attempt ended right: it is finished and was read once.
  bool FinishedAtFirstAttempt() { return d.KAI == 1 && d.SFU_a(d.IM) == 1; }
};

// A fixture for typing answers straight into a start: the function keys as start-up assigns
// them, and a menu or prompt left waiting when the keys are spent ends the run soon.
struct AnswerFixture : ProgramFixture {
  explicit AnswerFixture(const drill::ProgramInfo& program) : ProgramFixture(program) {
    AssignFunctionKeys(screen);
    screen.SetIdlePollLimit(3);
  }

  // Runs from the entry (a start, or the attempt loop after one) with these keys; true when
  // the first attempt at the problem was right.
  bool FirstAttemptRight(drill::EntryFn start, const std::string& keys) {
    Run(start, keys);
    return d.KAI == 1 && d.FF == 2;
  }
};

// Whole runs of a program, from start-up on, on one screen: making a screen costs far more
// than a run. Each run gets a fresh drill state, as RunDrill makes one, and a screen that
// starts quiet again, so that start-up's keyboard flush finds nothing typed yet.
class WholeProgramRuns {
 public:
  explicit WholeProgramRuns(const drill::ProgramInfo& program) : program_(program) {
    screen_.SetIdlePollLimit(20);
  }

  // A fresh drill state on the shared screen, as RunDrill starts with it.
  std::unique_ptr<drill::Drill> NewDrill() {
    auto d = std::make_unique<drill::Drill>(screen_);
    AttachProgram(*d, program_);
    return d;
  }

  // A fresh drill state as start-up leaves it, before the title menu.
  std::unique_ptr<drill::Drill> StartedDrill() {
    auto d = NewDrill();
    SetUpAsStartUp(*d, program_);
    return d;
  }

  // Runs the program at this clock with these keys typed; the drill state it ends with.
  std::unique_ptr<drill::Drill> Run(const std::string& clock, std::string_view keys) {
    screen_.Restart();
    screen_.SetTime(clock);
    auto d = NewDrill();
    screen_.AddKeys(keys);
    drill::RunEntries(*d, drill::Goto(drill::StartUp));
    return d;
  }

  scr::Screen& screen() { return screen_; }

 private:
  class QuietTypingScreen : public replay::TypingScreen {
   public:
    void Restart() { quiet_reads_ = 10; }

   protected:
    Input NextInput(bool wait_briefly) override {
      if (quiet_reads_ > 0) {
        --quiet_reads_;
        return Input{};
      }
      return replay::TypingScreen::NextInput(wait_briefly);
    }

   private:
    int quiet_reads_ = 0;
  };
  const drill::ProgramInfo& program_;
  QuietTypingScreen screen_;
};

}  // namespace drilltest
