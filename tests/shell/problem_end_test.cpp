// Problem end, the after-problem menus, passes, and what keeps a long session flat.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "framework/shell/empty_slot.h"
#include "framework/shell/shell.h"
#include "framework/state/drill.h"
#include "tests/shell/shell_harness.h"

namespace {

using shelltest::Read;
using shelltest::ShellHarness;
using Story = std::vector<std::string>;

// The keys after a right answer answer the menu that follows it.
Read Right(const std::string& keys_after) { return Read{2, keys_after}; }

// Only the start entries and menus of a story.
Story Starts(const Story& story) {
  Story out;
  for (const std::string& s : story)
    if (s.rfind("start", 0) == 0 || s.find("menu") != std::string::npos) out.push_back(s);
  return out;
}

TEST(NextProblemMenu, RepeatsOrGoesOnAndIgnoresOtherKeys) {
  ShellHarness h(3);
  // At the first menu 3, x, Enter and Space do nothing and 1 repeats problem 1; 2 at the second
  // goes on to problem 2; the last reading types nothing, so the run ends while its menu waits.
  h.Run("11{Enter}", {Right("3x{Enter} 1"), Right("2"), Right("")});
  EXPECT_EQ(Starts(h.Story()), (Story{"title menu", "start 1", "next menu", "start 1",
                                      "next menu", "start 2", "next menu"}));
}

TEST(NextProblemMenu, RepeatingCountsUpUnderTheSameCellUpToNine) {
  ShellHarness h(3);
  // Ten readings choose 1 to repeat and the eleventh types nothing, leaving the menu waiting.
  std::vector<Read> reads(11, Right("1"));
  reads.back() = Right("");
  h.Run("11{Enter}", reads);
  const char* digits[] = {"１", "２", "３", "４", "５", "６", "７", "８", "９"};
  for (int n = 1; n <= 9; ++n) {
    SCOPED_TRACE(n);
    // Counts run 1 to 9 and then stay at 9, so eleven finishes draw ９ three times.
    EXPECT_EQ(h.Count(std::string("TEXT\t244\t38\t0\t0\t11\t") + digits[n - 1]), n == 9 ? 3 : 1);
  }
  EXPECT_EQ(h.d.JAKAI3, 9);
  EXPECT_EQ(h.Count("TEXT\t240\t18\t0\t0\t11\t○"), 1);  // the cell keeps its first mark
}

TEST(LastProblemMenu, RepeatNewPassOrTitleMenu) {
  ShellHarness h(3);
  // From the last problem, x and Enter are ignored and 1 repeats problem 3; 2 starts a new pass at
  // problem 1; later 2s go on; 3 at the last menu returns to the title menu.
  h.Run("13{Enter}", {Right("x{Enter}1"), Right("2"), Right("2"), Right("2"), Right("3")});
  EXPECT_EQ(Starts(h.Story()),
            (Story{"title menu", "start 3", "last menu", "start 3", "last menu", "start 1",
                   "next menu", "start 2", "next menu", "start 3", "last menu", "title menu"}));
}

TEST(LastProblemMenu, NewPassDrawsAnEmptyBarWithTheNextPassNumber) {
  ShellHarness h(3);
  h.Run("13{Enter}", {Right("2"), Right("")});
  EXPECT_EQ(h.d.JALKAI, 2);
  EXPECT_EQ(h.screen.TextAt(28, 0), "2");
  // The 3-cell bar area, 220 to 288, is cleared once for each pass.
  EXPECT_EQ(h.Count("LINE\t220\t0\t288\t48\t0\t2\t-1\t0"), 2);  // cleared once per pass
  EXPECT_EQ(h.d.SFU_a(3), 0);
  // The new pass clears problem 3's flag, and problem 1 is marked again once it is finished in
  // pass 2.
  EXPECT_EQ(h.d.SFU_a(1), 1);
  EXPECT_EQ(h.Count("CLS"), 3);  // start-up, title menu, practice header: not again
}

TEST(LastProblemMenu, PassNumberGoesOnAfterTheTitleMenu) {
  ShellHarness h(3);
  // 3 at the last menu leads to the title menu, then 1 and "1{Enter}" start problem 1 again, and
  // the pass number stays 2 instead of going back to 1.
  h.Run("13{Enter}", {Right("31" "1{Enter}"), Right("")});
  EXPECT_EQ(h.d.JALKAI, 2);
  EXPECT_EQ(h.screen.TextAt(28, 0), "2");
}

// A program of ten problems: after problem 9 comes 10, after 10 the last-problem menu.
TEST(SlotTable, TenProblemsNeverEnterSlotEleven) {
  ShellHarness h(10);
  h.Run("19{Enter}", {Right("2"), Right("2"), Right("2"), Right("")});
  EXPECT_EQ(Starts(h.Story()), (Story{"title menu", "start 9", "next menu", "start 10",
                                      "last menu", "start 1", "next menu", "start 2",
                                      "next menu"}));

  ShellHarness view(10);
  // Each Enter moves view mode on one problem until the title menu shows again, where 3 ends the
  // run.
  view.Run("2{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}3");
  const Story story = view.Story();
  EXPECT_EQ(story.back(), "title menu");
  EXPECT_EQ(std::count(story.begin(), story.end(), "start 10"), 1);
  EXPECT_EQ(std::count(story.begin(), story.end(), "start 11"), 0);
}

TEST(SlotTable, HooksOfTheCurrentProblemOnly) {
  ShellHarness h(5);
  // Three wrong readings on problem 4; the third types 2 to go on, and problem 5, the last, is
  // right at once.
  h.Run("14{Enter}", {{1, " "}, {1, " "}, {1, "2"}, Right("")});
  EXPECT_EQ(h.Story(),
            (Story{"title menu", "start 4", "read", "hint 4", "space", "read", "step 4", "space",
                   "read", "answer 4", "next menu", "start 5", "read", "hint 5", "step 5",
                   "answer 5", "last menu"}));
}

TEST(Trampoline, ManyProblemsAndPassesKeepTheCallDepth) {
  ShellHarness h(15);
  // Six hundred right answers, each typing 2, go through fifteen problems forty times; after each
  // fifteenth problem 2 starts a new pass, so the pass ends at 41.
  std::vector<Read> reads(15 * 40, Right("2"));
  h.Run("11{Enter}", reads);
  EXPECT_EQ(h.d.JALKAI, 41);
  EXPECT_EQ(h.rec.reads_done, 600);
  // Every start entry runs at the same depth of the stack, the first as the six-hundredth.
  EXPECT_LT(h.rec.highest_frame - h.rec.lowest_frame, 256u);
}

TEST(EmptySlot, StartLeavesForTheTitleMenuAndHasNoHooks) {
  // Sixteen problems fill slots 1 to 16, and the slots after them up to 24 get entries that return
  // to the title menu.
  const drill::SlotTable t = drill::EmptySlotTable(16);
  EXPECT_EQ(t.slot[15].start, nullptr);  // left for the problems
  for (int k = 16; k <= 24; ++k) {
    SCOPED_TRACE(k);
    replay::TypingScreen screen;
    drill::Drill d(screen);
    d.FMIRU = 1;  // entered from view mode
    EXPECT_EQ(t.slot[k].start(d).entry, &drill::TitleMenu);
    EXPECT_EQ(d.IM, k);
    EXPECT_EQ(d.CCC1, 7);
    EXPECT_EQ(d.FMIRU, 0);
    EXPECT_EQ(t.slot[k].hint, nullptr);
    EXPECT_EQ(t.slot[k].step, nullptr);
    EXPECT_EQ(t.slot[k].answer, nullptr);
  }
}

TEST(ErrorScreen, RuntimeErrorInAProblemShowsTheErrorScreenUntilTheWindowCloses) {
  ShellHarness h(3);
  // TestStart writes T_a(41) for slot 2; that index is past the array bound, and the run shows the
  // error screen before any answer is read.
  h.rec.failing_slot = 2;
  EXPECT_EQ(h.Run("12{Enter}{Close}x"), 0);
  const auto& ev = h.rec.events;
  const auto error = std::find(ev.begin(), ev.end(),
                               "TEXT\t288\t432\t1\t1\t13\t"
                               "エラーが発生しました。マウスで×をクリックして下さい。");
  ASSERT_NE(error, ev.end());
  // The error text is drawn right after a screen clear.
  EXPECT_EQ(*(error - 1), "CLS");
  EXPECT_EQ(h.rec.reads_done, 0);
  // The run returns 0 on the close, and two keys of the script are still left, so nothing after
  // the close is read.
  EXPECT_EQ(h.screen.KeysLeft(), 2u);  // the window closed: nothing after it is read
}

TEST(CloseButton, EndsTheRunFromAnyWait) {
  struct Case {
    const char* name;
    const char* keys;
    std::vector<Read> reads;
  };
  // A close at the title menu, at the problem-number prompt, at the Space prompt after a wrong
  // answer, and at the next-problem menu.
  const Case cases[] = {{"title menu", "{Close}1", {}},
                        {"start number", "1{Close}1", {}},
                        {"space prompt", "11{Enter}", {{1, "{Close} "}}},
                        {"menu", "11{Enter}", {Right("{Close}2")}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ShellHarness h(3);
    EXPECT_EQ(h.Run(c.keys, c.reads), 0);
    EXPECT_EQ(h.screen.KeysLeft(), 2u);
  }
}

}  // namespace

namespace {

// Neither of these is entered by the five programs; they are tested here on their own.
TEST(UnusedEntries, RepeatNoticeWaitsForSpaceThenStartsTheProblemAgain) {
  shelltest::ShellHarness h(3);
  h.d.SAIGO = 3;
  drill::DimensionArrays(h.d);
  h.d.KAIX = 480;
  h.d.KAIY = 576;
  h.d.IM = 2;
  // The notice ignores x and takes the Space, so both keys are used up.
  h.screen.AddKeys("x ");
  EXPECT_EQ(drill::RepeatRequiredNotice(h.d).entry, h.info.slots->slot[2].start);
  EXPECT_EQ(h.screen.KeysLeft(), 0u);
  EXPECT_TRUE(h.HasPrefix("TEXT\t16\t594\t1\t1\t15\tヒントなしで正解にならなければ"));
  // The notice's area is cleared last, just before the entry hands back problem 2's start.
  EXPECT_EQ(h.rec.events.back(), "LINE\t16\t592\t976\t772\t0\t2\t-1\t0");
}

TEST(UnusedEntries, WaitKeyThenAttemptTakesAnyKey) {
  shelltest::ShellHarness h(3);
  h.screen.AddKeys("q");
  EXPECT_EQ(drill::WaitKeyThenAttempt(h.d).entry, &drill::AttemptLoop);
  EXPECT_EQ(h.screen.KeysLeft(), 0u);
}

}  // namespace
