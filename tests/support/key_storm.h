#pragma once
// Random keys on a problem, typed the way the replay tool types them: whatever is typed, the
// program must neither fail nor hang, and never reach the error screen. Header only.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "framework/shell/shell.h"
#include "framework/state/entry.h"
#include "tools/replay/typing_screen.h"

namespace drilltest {

// Printable characters, the editing keys and the function keys; "{Close}" is left out, so
// the run goes on until the storm is spent. Enter, Backspace and F1 come more often, so
// that fractions are begun, finished and taken back, and answers are handed in.
inline std::string StormKey(std::mt19937& rng) {
  static const char* const kNamed[] = {
      "{Enter}", "{Enter}", "{Enter}",  "{BS}",   "{BS}",    "{Del}", "{Space}", "{F1}", "{F1}",
      "{F2}",    "{F3}",    "{F4}",     "{F5}",   "{F6}",    "{F7}",  "{F8}",    "{F9}", "{F10}",
      "{F11}",   "{F12}",   "{Ctrl-L}", "{Left}", "{Right}", "{Up}",  "{Down}",  "^",    "/"};
  constexpr int kNamedCount = sizeof(kNamed) / sizeof(kNamed[0]);
  std::uniform_int_distribution<int> pick(0, kNamedCount + 93);
  const int k = pick(rng);
  if (k < kNamedCount) return kNamed[k];
  const char c = static_cast<char>('!' + (k - kNamedCount));  // "!" to "~"
  return c == '{' ? "{{}" : std::string(1, c);
}

struct StormOutcome {
  int status = -1;            // the run's exit status (0 when the storm was spent)
  bool error_screen = false;  // the error screen was drawn
};

// Starts the program at 08:15:42, chooses practice from problem k, then types `count` random
// keys drawn from a generator seeded with k. The run ends when the storm is spent.
inline StormOutcome RunKeyStorm(const drill::ProgramInfo& program, int k, int count) {
  std::mt19937 rng(static_cast<unsigned>(k));
  std::string keys = "1" + std::to_string(k) + "{Enter}";
  for (int i = 0; i < count; ++i) keys += StormKey(rng);

  replay::TypingScreen screen("08:15:42");
  StormOutcome outcome;
  screen.SetTraceSink([&](const std::string& line) {
    if (line.find("エラーが発生しました。") != std::string::npos) outcome.error_screen = true;
  });
  screen.AddKeys(keys);
  outcome.status = drill::RunDrill(screen, program);
  return outcome;
}

// A storm of 1500 keys on each of problems first to last: every run ends when its storm is
// spent (status 0), and none reaches the error screen.
inline void ExpectKeyStormsPass(const drill::ProgramInfo& program, int first, int last) {
  for (int k = first; k <= last; ++k) {
    const StormOutcome run = RunKeyStorm(program, k, 1500);
    EXPECT_EQ(run.status, 0) << program.name << " problem " << k;
    EXPECT_FALSE(run.error_screen) << program.name << " problem " << k;
  }
}

}  // namespace drilltest
