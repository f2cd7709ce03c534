#pragma once
// The runs that hold what a learner sees: every problem of every program alone, with three
// wrong attempts through the hints, the worked step and the worked answer to the menu after
// it; the whole list in order, each problem the same way; and view mode over the list. Each
// at every clock seed. tools/replay/trace_every_problem writes their traces and the
// every_problem_traces test compares their hashes with those kept in tests/traces.
#include <cstdint>
#include <string>
#include <vector>

#include "framework/state/entry.h"

namespace replay {

struct TraceRun {
  const drill::ProgramInfo* program = nullptr;
  std::string what;   // the problem's number, "list" or "view"
  std::string clock;  // HH:MM:SS
  std::string keys;   // a key script

  // A name for files and messages: "kobrix1-3-071329".
  std::string Name() const;
};

// A clock whose hours + minutes + seconds, the generator's seed at start-up, is seed (0 to 141).
std::string ClockForSeed(int seed);
inline constexpr int kLastClockSeed = 141;

// The clock seeds 0 to 141 in steps of `step`, the last one always included.
std::vector<int> ClockSeedsEvery(int step = 1);

// The runs of one program at one clock seed: problems 1 to SAIGO, then the list, then view mode.
std::vector<TraceRun> ProgramRuns(const drill::ProgramInfo& program, int seed);

// Every program's runs at every seed in `seeds`, in the order of the program list.
std::vector<TraceRun> EveryProblemRuns(const std::vector<int>& seeds);

// What a run did: the hash of its trace, written as a trace file holds it, and its exit status.
struct TraceResult {
  uint64_t hash = 0;
  int status = 0;
};

// Runs it headless, as build/replay does with the same arguments.
TraceResult RunForHash(const TraceRun& run);

// 64-bit FNV-1a, continued from h.
uint64_t HashBytes(const std::string& bytes, uint64_t h = 0xcbf29ce484222325ull);

}  // namespace replay
