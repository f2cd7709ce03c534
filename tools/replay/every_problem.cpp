#include "tools/replay/every_problem.h"

#include <cstdio>
#include <ostream>

#include "framework/shell/shell.h"
#include "tools/replay/programs.h"
#include "tools/replay/replay.h"
#include "tools/replay/typing_screen.h"

namespace replay {
namespace {

// A wrong answer in every field a problem has (the second is swallowed by the key-wait prompt
// of a one-field problem), then Space for the prompt; three times, and Space past the worked
// answer. A notebook problem takes the same keys to its worked answer.
const std::string kWrong = "zz{Enter}zz{Enter}{Space}";
const std::string kThreeWrongAttempts = kWrong + kWrong + kWrong + "{Space}";

// From problem 1 to the last, each ended by "next" (2) in the menu after it; the last one's
// menu takes 2 as "from problem 1", and that problem 1 is left at once with 3.
std::string ListKeys(int count) {
  std::string keys = "11{Enter}";
  for (int k = 1; k <= count; ++k) keys += kThreeWrongAttempts + "2";
  return keys + "3";
}

// View mode: every problem's question in turn, then the title menu's 3 ends the program.
std::string ViewKeys(int count) {
  std::string keys = "2";
  for (int k = 1; k <= count; ++k) keys += "{Enter}";
  return keys + "3";
}

std::string Digits(const std::string& clock) {
  std::string d;
  for (char c : clock)
    if (c != ':') d += c;
  return d;
}

}  // namespace

std::string TraceRun::Name() const {
  return std::string(program->name) + "-" + what + "-" + Digits(clock);
}

std::string ClockForSeed(int seed) {
  const int h = seed < 23 ? seed : 23;
  const int m = seed - h < 59 ? seed - h : 59;
  char text[40];
  std::snprintf(text, sizeof text, "%02d:%02d:%02d", h, m, seed - h - m);
  return text;
}

std::vector<int> ClockSeedsEvery(int step) {
  std::vector<int> seeds;
  for (int seed = 0; seed <= kLastClockSeed; seed += step) seeds.push_back(seed);
  if (seeds.back() != kLastClockSeed) seeds.push_back(kLastClockSeed);
  return seeds;
}

std::vector<TraceRun> ProgramRuns(const drill::ProgramInfo& program, int seed) {
  const std::string clock = ClockForSeed(seed);
  const int count = program.saigo();
  std::vector<TraceRun> runs;
  for (int k = 1; k <= count; ++k) {
    const std::string number = std::to_string(k);
    runs.push_back({&program, number, clock, "1" + number + "{Enter}" + kThreeWrongAttempts});
  }
  runs.push_back({&program, "list", clock, ListKeys(count)});
  runs.push_back({&program, "view", clock, ViewKeys(count)});
  return runs;
}

std::vector<TraceRun> EveryProblemRuns(const std::vector<int>& seeds) {
  std::vector<TraceRun> runs;
  for (const drill::ProgramInfo* program : AllPrograms())
    for (int seed : seeds)
      for (TraceRun& run : ProgramRuns(*program, seed)) runs.push_back(std::move(run));
  return runs;
}

uint64_t HashBytes(const std::string& bytes, uint64_t h) {
  for (unsigned char c : bytes) {
    h ^= c;
    h *= 0x100000001b3ull;
  }
  return h;
}

TraceResult RunForHash(const TraceRun& run) {
  TraceResult result{HashBytes(""), 0};
  TypingScreen screen(run.clock);
  screen.SetTraceSink(
      [&result](const std::string& line) { result.hash = HashBytes(line + "\n", result.hash); });
  screen.AddKeys(run.keys);
  result.status = drill::RunDrill(screen, *run.program);
  return result;
}

void ListEveryProblemRuns(std::ostream& out) {
  for (const TraceRun& run : EveryProblemRuns(ClockSeedsEvery()))
    out << run.Name() << '\t' << run.program->name << '\t' << run.clock << '\t' << run.keys << '\n';
}

}  // namespace replay
