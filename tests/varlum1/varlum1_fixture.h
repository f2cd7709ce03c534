#pragma once
// A varlum1 drill state on the headless screen: the program's slot table and members in
// place, as the program runs them. Entering an entry (start-up, a problem's start) runs the
// real trampoline (problem start, attempt loop, answer editor, judging, hooks, menus) until
// the key script is used up.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/shell/shell.h"
#include "problems/varlum1/members.h"
#include "problems/varlum1/program.h"
#include "screen/cp932.h"
#include "tests/support/trace_log.h"
#include "tools/replay/typing_screen.h"

namespace varlum1test {

// The value r that makes INT(r*k+b) give v: the middle of v's share of [0, 1).
inline float Pick(float v, float k, float b) { return (v - b + 0.5f) / k; }

// The key script that types a text character by character ("{" has a name of its own).
inline std::string Typed(std::string_view text) {
  std::string keys;
  for (char c : text) keys += c == '{' ? std::string("{{}") : std::string(1, c);
  return keys;
}

// The key script that types an answer with the exponent key before every digit that stands
// right behind a letter ("x2" -> "x^2").
inline std::string TypedWithExponentKey(std::string_view text) {
  std::string keys;
  for (size_t i = 0; i < text.size(); ++i) {
    if (i > 0 && text[i] >= '0' && text[i] <= '9' && text[i - 1] >= 'a' && text[i - 1] <= 'z')
      keys += '^';
    keys += text[i];
  }
  return keys;
}

struct Varlum1Fixture : drilltest::TraceLog {
  // Scripted keys are typed the way a person types: only while the program waits for one,
  // so the keyboard flushes of start-up and the prompts discard none of them.
  replay::TypingScreen screen;
  drill::Drill d{screen};

  Varlum1Fixture() {
    Attach(screen);
    // The drill state as start-up leaves it.
    d.SAIGO = 15;
    d.KAIX = 480;
    d.KAIY = 576;
    drill::DimensionArrays(d);
    d.slots = varlum1::Program().slots;
    d.program.reset(varlum1::Program().make_members());
    d.program_info = &varlum1::Program();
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

// Whole runs of the program, from start-up on, on one screen: making a screen costs far more
// than a run. Each run gets a fresh drill state, as the program's own start does, and a
// screen that starts quiet again, so that start-up's keyboard flush finds nothing typed yet.
class WholeProgramRuns {
 public:
  WholeProgramRuns() { screen_.SetIdlePollLimit(20); }

  // A fresh drill state on the shared screen, as the program starts with it.
  std::unique_ptr<drill::Drill> NewDrill() {
    auto d = std::make_unique<drill::Drill>(screen_);
    d->program.reset(varlum1::Program().make_members());
    d->slots = varlum1::Program().slots;
    d->program_info = &varlum1::Program();
    return d;
  }

  // A fresh drill state as start-up leaves it, before the title menu.
  std::unique_ptr<drill::Drill> StartedDrill() {
    auto d = NewDrill();
    d->SAIGO = 15;
    d->KAIX = 480;
    d->KAIY = 576;
    drill::DimensionArrays(*d);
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
  QuietTypingScreen screen_;
};

}  // namespace varlum1test
