// The headless front end: key delivery, function keys, the end of a script, the clock.
#include <gtest/gtest.h>

#include "screen/errors.h"
#include "screen/headless_screen.h"

namespace {

// Checks HeadlessScreen, the scripted front end: AddKeys queues keys that INKEY_s hands out one
// per read, a function key is expanded to the text set by KEY, and a {Close} key or a run of empty
// reads past the limit ends reading with an exception. TIME_s and RND give values the test sets,
// and Idle drains keys within the same limit. ReadAll polls a fixed number of times and joins what
// comes, so empty reads add nothing to its result.
std::string ReadAll(scr::HeadlessScreen& s, int polls) {
  std::string out;
  for (int i = 0; i < polls; ++i) out += s.INKEY_s();
  return out;
}

TEST(Headless, KeysArriveOnceEachInScriptOrder) {
  scr::HeadlessScreen s;
  s.AddKeys("ab{Enter}{Left}");
  // {Enter} reads as "\r" and {Left} as 0x1D, and the polls left over give empty reads.
  EXPECT_EQ(ReadAll(s, 10), std::string("ab\r\x1D"));
  EXPECT_EQ(s.KeysLeft(), 0u);
}

TEST(Headless, FunctionKeyYieldsItsAssignedTextOneCharacterPerRead) {
  scr::HeadlessScreen s;
  s.KEY(1, "\\");
  s.KEY(3, "xyz");
  s.AddKeys("{F1}{F3}{F2}q");
  EXPECT_EQ(s.INKEY_s(), "\\");
  EXPECT_EQ(s.INKEY_s(), "x");
  EXPECT_EQ(s.INKEY_s(), "y");
  EXPECT_EQ(s.INKEY_s(), "z");
  // F2 has no text set by KEY, so it is passed over and the next read already gives "q".
  EXPECT_EQ(s.INKEY_s(), "q");  // F2 has no text: it gives nothing, not an empty read
  EXPECT_EQ(s.INKEY_s(), "");
}

TEST(Headless, CloseEndsEveryLaterRead) {
  scr::HeadlessScreen s;
  s.AddKeys("a{Close}b");
  EXPECT_EQ(s.INKEY_s(), "a");
  // Once {Close} is reached, "b" never arrives: every later INKEY_s and Idle throws WindowClosed.
  EXPECT_THROW(s.INKEY_s(), scr::WindowClosed);
  EXPECT_THROW(s.INKEY_s(), scr::WindowClosed);
  EXPECT_THROW(s.Idle(), scr::WindowClosed);
}

TEST(Headless, PollingOnAfterTheScriptEndsIsStopped) {
  scr::HeadlessScreen s;
  // After the script ends, five empty reads are allowed and the sixth throws ScriptExhausted.
  s.SetIdlePollLimit(5);
  s.AddKeys("a");
  EXPECT_EQ(s.INKEY_s(), "a");
  for (int i = 0; i < 5; ++i) EXPECT_EQ(s.INKEY_s(), "");
  EXPECT_THROW(s.INKEY_s(), scr::ScriptExhausted);
}

TEST(Headless, DefaultLimitIsAboutAThousandPolls) {
  scr::HeadlessScreen s;
  int polls = 0;
  try {
    for (;; ++polls) s.INKEY_s();
  } catch (const scr::ScriptExhausted&) {
  }
  // With no limit set, 1000 empty reads pass before the next one throws.
  EXPECT_EQ(polls, 1000);
}

TEST(Headless, IdleDiscardsKeysAndEndsAtTheLimit) {
  scr::HeadlessScreen s;
  s.SetIdlePollLimit(3);
  s.AddKeys("abc");
  // Each Idle call takes keys as well, so the three keys are gone after three calls and a fourth
  // call passes the limit.
  for (int i = 0; i < 3; ++i) s.Idle();
  EXPECT_EQ(s.KeysLeft(), 0u);
  EXPECT_THROW(s.Idle(), scr::ScriptExhausted);
}

TEST(Headless, ClockIsWhatTheCallerSet) {
  scr::HeadlessScreen s;
  EXPECT_EQ(s.TIME_s(), "12:00:00");
  s.SetTime("08:30:15");
  EXPECT_EQ(s.TIME_s(), "08:30:15");
}

TEST(Headless, RandomNumbersFollowTheSeedAndTheScript) {
  scr::HeadlessScreen a, b;
  a.RANDOMIZE(42);
  b.RANDOMIZE(42);
  for (int i = 0; i < 100; ++i) {
    float r = a.RND();
    EXPECT_EQ(r, b.RND());
    EXPECT_GE(r, 0.0f);
    EXPECT_LT(r, 1.0f);
  }
  std::mt19937 g(7);
  a.RANDOMIZE(7);
  // RND keeps the top 24 bits of one mt19937 output and divides by 2^24, so it lies in [0, 1).
  EXPECT_EQ(a.RND(), static_cast<float>(g() >> 8) / 16777216.0f);
  // Scripted values come before the generator's, and the generator's sequence carries on
  // afterwards where it left off.
  a.ScriptRandom({0.5f, 0.25f});
  EXPECT_EQ(a.RND(), 0.5f);
  EXPECT_EQ(a.RND(), 0.25f);
  EXPECT_EQ(a.RND(), static_cast<float>(g() >> 8) / 16777216.0f);  // back to the generator
}

TEST(Headless, DrawNeverReachesTheUpperBound) {
  scr::HeadlessScreen s;
  const float largest = 1.0f - 1.0f / 16777216.0f;  // the largest value RND gives
  struct Case {
    float r, k, b, want;
  } cases[] = {{largest, 9, 1, 9}, {largest, 1000, 0, 999}, {0, 9, 1, 1}, {0.5f, 10, -5, 0},
               {largest, 3, -1, 1}};
  for (const Case& c : cases) {
    s.ScriptRandom({c.r});
    EXPECT_EQ(s.RND_INT(c.k, c.b), c.want) << c.r << " " << c.k << " " << c.b;
  }
}

}  // namespace
