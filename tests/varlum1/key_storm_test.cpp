// Random keys on every problem of varlum1, typed the way the replay tool types them: whatever
// is typed, the program neither fails nor hangs, and never reaches the error screen.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "framework/shell/shell.h"
#include "problems/varlum1/program.h"
#include "tools/replay/typing_screen.h"

namespace {

// Printable characters, the editing keys and the function keys; "{Close}" is left out, so
// the run goes on until the storm is spent. Enter, Backspace and F1 come more often, so
// that fractions are begun, finished and taken back, and answers are handed in.
std::string StormKey(std::mt19937& rng) {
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

TEST(Varlum1KeyStorm, RandomKeysOnEveryProblemNeitherFailNorHang) {
  for (int problem = 1; problem <= 15; ++problem) {
    std::mt19937 rng(static_cast<unsigned>(problem));
    std::string keys = "1" + std::to_string(problem) + "{Enter}";
    for (int i = 0; i < 1500; ++i) keys += StormKey(rng);

    replay::TypingScreen screen("08:15:42");
    bool error_screen = false;
    screen.SetTraceSink([&](const std::string& line) {
      if (line.find("エラーが発生しました。") != std::string::npos) error_screen = true;
    });
    screen.AddKeys(keys);
    // The run ends when the storm is spent and the program waits for a key.
    EXPECT_EQ(drill::RunDrill(screen, varlum1::Program()), 0) << "problem " << problem;
    EXPECT_FALSE(error_screen) << "problem " << problem;
  }
}

}  // namespace
