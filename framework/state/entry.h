#pragma once
// Control flow of a drill. An entry (title menu, a problem's start, the attempt loop, the
// menus) never returns to its caller: it returns the entry at which control continues, and
// one trampoline loop (RunDrill) runs them, so no call depth builds up however long a learner
// practises. A hook is an ordinary routine that returns.
#include <array>
#include <string>

namespace drill {

struct Drill;
struct Next;
struct ProgramMembers;
using EntryFn = Next (*)(Drill&);
using HookFn = void (*)(Drill&);

struct Next {
  EntryFn entry = nullptr;  // nullptr: the program ends
};

inline Next Goto(EntryFn e) { return Next{e}; }
inline Next EndProgram() { return Next{nullptr}; }

// The answer line overflowed (pen at x 1120 or beyond): the reading is dropped and the
// trampoline continues at the start of the attempt loop.
struct AnswerOverflow {};

// A hook that does nothing is null: the dispatcher skips it.
struct Slot {
  EntryFn start = nullptr;
  HookFn hint = nullptr;
  HookFn step = nullptr;
  HookFn answer = nullptr;
};

inline constexpr int kSlotCount = 24;

// Slots 1 to 24; index 0 is unused. A program's problems fill slots 1 to `problems`, and
// every slot after them is an empty stub (drill::ProblemSlotTable).
struct SlotTable {
  std::array<Slot, kSlotCount + 1> slot{};
  int problems = 0;
};

// What makes one program: its title, slot table and its own members. Its number of problems
// is the length of its list in the slot table, never written beside it.
struct ProgramInfo {
  const char* name;       // "varlum1"
  const char* title_utf8; // "Sorvin1"
  const SlotTable* slots;
  // Creates the problem set's own members (may be null when it has none).
  ProgramMembers* (*make_members)();

  int saigo() const { return slots->problems; }
};

}  // namespace drill
