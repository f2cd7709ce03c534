// Start-up: the program's parameters, the function keys, the keyboard flush and the seed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/shell/shell.h"
#include "framework/state/drill.h"
#include "screen/cp932.h"
#include "tests/shell/shell_harness.h"
#include "tools/replay/programs.h"

namespace {

using shelltest::ShellHarness;

// Reads the next key the program would get, polling as a key wait does.
std::string NextKey(drill::Drill& d) {
  for (int polls = 0; polls < 100; ++polls) {
    std::string k = d.screen.INKEY_s();
    if (!k.empty()) return k;
  }
  return "";
}

TEST(StartUp, SetsEachProgramsTitleCountAndAnswerLine) {
  struct Expected {
    const char* name;
    const char* title;
    int saigo;
  };
  const Expected table[] = {{"varlum1", "Sorvin1", 15}, {"varlum2", "Sorvin2", 17},
                            {"kobrix1", "Pendal1", 20}, {"kobrix2", "Pendal2", 10},
                            {"tessup", "Mordane", 15}};
  ASSERT_EQ(replay::AllPrograms().size(), std::size(table));
  for (const Expected& e : table) {
    SCOPED_TRACE(e.name);
    const drill::ProgramInfo* p = replay::FindProgram(e.name);
    ASSERT_NE(p, nullptr);
    replay::TypingScreen screen;
    drill::Drill d(screen);
    d.program_info = p;
    EXPECT_EQ(drill::StartUp(d).entry, &drill::TitleMenu);
    EXPECT_EQ(d.TITLE_s, scr::ToCp932(e.title));
    EXPECT_EQ(d.SAIGO, e.saigo);
    EXPECT_EQ(d.SFU_a.bound(), e.saigo);
    EXPECT_EQ(d.KAIX, 480);
    EXPECT_EQ(d.KAIY, 576);
  }
}

TEST(StartUp, FunctionKeysTypeOneCharacterEach) {
  ShellHarness h;
  drill::StartUp(h.d);
  h.screen.AddKeys("{F1}{F2}{F3}{F4}{F5}{F6}{F7}{F8}{F9}{F10}{F11}{F12}x");
  std::string typed;
  for (int k = 0; k < 13; ++k) typed += NextKey(h.d);
  EXPECT_EQ(typed, "\\~!@[]&%'$?#x");
}

TEST(StartUp, KeysTypedWhileStartingSelectNothing) {
  // A function key has no text before start-up assigns it: it must not end the flush early.
  for (const char* key : {"1", "2", "3", "{F1}1", "{F12}{F3}2"}) {
    SCOPED_TRACE(key);
    ShellHarness h;
    h.screen.TypeAhead(key);
    EXPECT_EQ(h.Run(""), 0);  // the title menu waits until the script is used up
    EXPECT_EQ(h.screen.KeysLeft(), 0u);
    EXPECT_EQ(h.Story(), std::vector<std::string>{"title menu"});
    EXPECT_EQ(h.Count("CLS"), 2);  // start-up and the title menu, nothing after
  }
}

TEST(StartUp, SeedIsTheSumOfHoursMinutesAndSeconds) {
  struct Case {
    const char* time;
    float seed;
  };
  for (const Case& c : {Case{"00:00:00", 0}, Case{"23:59:59", 141}, Case{"10:20:30", 60},
                        Case{"10:30:20", 60}, Case{"07:05:09", 21}}) {
    SCOPED_TRACE(c.time);
    replay::TypingScreen screen(c.time);
    drill::Drill d(screen);
    drill::RandomizeFromClock(d);
    EXPECT_EQ(d.A, c.seed);
  }
}

TEST(StartUp, ClockReadingsWithTheSameSumDrawTheSameNumbers) {
  auto draws = [](const char* time) {
    replay::TypingScreen screen(time);
    drill::Drill d(screen);
    drill::RandomizeFromClock(d);
    std::vector<float> v;
    for (int i = 0; i < 5; ++i) v.push_back(screen.RND());
    return v;
  };
  EXPECT_EQ(draws("10:20:30"), draws("10:30:20"));
  EXPECT_NE(draws("10:20:30"), draws("10:20:31"));
}

}  // namespace
