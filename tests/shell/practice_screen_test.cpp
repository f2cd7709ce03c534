// The practice header, the progress bar and the marks.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "framework/shell/shell.h"
#include "framework/state/drill.h"
#include "tests/shell/shell_harness.h"

namespace {

using shelltest::CellText;
using shelltest::Fields;
using shelltest::ShellHarness;

// With no scripted readings the first answer reading finds the list empty and throws WindowClosed,
// so the run stops once the practice header and the bar for problem 1 have been drawn.
TEST(PracticeScreen, TitleLegendAndBar) {
  ShellHarness h(15);
  h.screen.SetTime("10:20:30");
  h.Run("11{Enter}");
  EXPECT_EQ(h.Count("TEXT\t0\t9\t1\t1\t5\tSorvin1"), 1);
  // The legend is drawn right after this line, which is why the next test starts its scan from it.
  EXPECT_EQ(h.Count("LINE\t640\t0\t1328\t48.6\t11\t2\t4\t0"), 1);
  // The legend in colour 13: two rows from x 656, the root signs as small polylines.
  EXPECT_TRUE(h.HasPrefix("TEXT\t656\t0\t1\t1\t13\t"));
  EXPECT_TRUE(h.HasPrefix("TEXT\t656\t23.4\t1\t1\t13\t"));
  EXPECT_TRUE(h.HasPrefix("POLY\t13\t-1\t864\t18\t"));
  // First pass of fifteen problems.
  EXPECT_EQ(h.Count("LINE\t240\t0\t480\t32\t1\t1\t-1\t0"), 1);
  EXPECT_EQ(h.Count("TEXT\t220\t18\t1\t1\t11\t回"), 1);
  // The pass number is read back from text column 28 of row 0, where a one-digit pass sits
  // right-aligned.
  EXPECT_EQ(h.screen.TextAt(28, 0), "1");
  EXPECT_EQ(h.d.JALKAI, 1);
  EXPECT_EQ(h.d.A, 60);  // seeded again from the clock
}

// The legend as the learner reads it: six pieces in colour 13, each text piece going on
// where the one before it ended, the two root signs as small polylines between them.
TEST(PracticeScreen, LegendInSixPieces) {
  ShellHarness h(15);
  h.Run("11{Enter}");
  const auto& ev = h.rec.events;
  // Only the events after this box line and before the next LINE belong to the legend.
  auto line = std::find(ev.begin(), ev.end(), "LINE\t640\t0\t1328\t48.6\t11\t2\t4\t0");
  ASSERT_NE(line, ev.end());
  std::vector<std::string> pieces;  // "x y text" of a text piece, "root x y" of a sign
  std::vector<std::string> run;
  // Joins the buffered TEXT lines into one piece keyed by the first line's position; CellText
  // turns gaps of 16 pixels into blanks.
  auto close_run = [&] {
    if (run.empty()) return;
    const auto first = Fields(run.front());
    pieces.push_back(first[1] + " " + first[2] + " " + CellText(run));
    run.clear();
  };
  // rfind("LINE", 0) == 0 is a prefix test, so the walk stops at the first LINE event of any kind.
  for (++line; line != ev.end() && line->rfind("LINE", 0) != 0; ++line) {
    const auto f = Fields(*line);
    // A root sign ends the text run before it, so the text on either side of a sign becomes two
    // pieces.
    if (f[0] == "POLY") {
      close_run();
      EXPECT_EQ(f[1] + " " + f[2], "13 -1");
      pieces.push_back("root " + f[3] + " " + f[4]);
      continue;
    }
    ASSERT_EQ(f[0], "TEXT") << *line;
    EXPECT_EQ(f[3] + " " + f[4] + " " + f[5], "1 1 13") << *line;
    // A line further left than the one before it starts a new piece, which is how the second row,
    // wrapping back to x 656, is split from the first.
    if (!run.empty() && std::stof(f[1]) < std::stof(Fields(run.back())[1])) close_run();
    run.push_back(*line);
  }
  close_run();
  EXPECT_EQ(pieces, (std::vector<std::string>{
                        "656 0 分数→Ｆ１， △→Ｆ２，",
                        "root 864 18",
                        "896 0 →Ｆ３， ±→Ｆ４， ≦≧→Ｆ５，Ｆ６， π→Ｆ７",
                        "656 23.4 度°→Ｆ８，∠→Ｆ９，≡→Ｆ１０，∽→Ｆ１１， 大",
                        "root 1056 37.6",
                        "1072 21.6 →Ｆ１２，２乗→ﾍ２，３乗→ﾍ３",
                    }));
}

TEST(StartRound, ClearsTheFinishedFlagsAndStartsTheChosenProblem) {
  ShellHarness h(15);
  h.d.SAIGO = 15;
  drill::DimensionArrays(h.d);
  // Element 0 is set along with 1 to 15 so the test can show that the clearing starts at 1.
  for (int k = 0; k <= 15; ++k) h.d.SFU_a(k) = 1;
  h.d.TAI_s = "7";
  // TAI_s holds the chosen problem number, so StartRound hands back slot 7's start entry.
  EXPECT_EQ(drill::StartRound(h.d).entry, h.info.slots->slot[7].start);
  for (int k = 1; k <= 15; ++k) EXPECT_EQ(h.d.SFU_a(k), 0) << k;
  EXPECT_EQ(h.d.SFU_a(0), 1);  // element 0 is not used
  EXPECT_EQ(h.d.JALNA, 15);
}

struct BarFixture : ::testing::Test {
  ShellHarness h{15};
  // The bar's left edge comes out at x 240 in every expectation below, and cells and pass are the
  // only inputs that vary.
  void DrawBar(float cells, float pass = 1) {
    h.d.JALX = 30;
    h.d.JALY = 0;
    h.d.JALNA = cells;
    h.d.JALKAI = pass;
    drill::DrawProgressBar(h.d);
  }
};

TEST_F(BarFixture, TooFewOrTooManyCellsDrawNothing) {
  for (float cells : {2.0f, 30.0f}) {
    // The -5 sentinels show that the refused sizes do not write XJ1, XJ2 or YJ1.
    h.d.XJ1 = h.d.XJ2 = h.d.YJ1 = -5;
    DrawBar(cells);
    EXPECT_TRUE(h.rec.events.empty());
    EXPECT_EQ(h.d.XJ1, -5);
    EXPECT_EQ(h.d.XJ2, -5);
    EXPECT_EQ(h.d.YJ1, -5);
  }
  // 3 and 29 are the sizes next to the refused ones; the right edges 288 and 704 are 240 plus 16
  // per cell.
  DrawBar(3);
  EXPECT_EQ(h.Count("LINE\t240\t0\t288\t32\t1\t1\t-1\t0"), 1);
  DrawBar(29);
  EXPECT_EQ(h.Count("LINE\t240\t0\t704\t32\t1\t1\t-1\t0"), 1);
}

TEST_F(BarFixture, CellsDividerAndNumbers) {
  DrawBar(20);
  // The bar's area is cleared from x 220, including the pass label, to the bar's right edge at
  // 560.
  EXPECT_EQ(h.Count("LINE\t220\t0\t560\t48\t0\t2\t-1\t0"), 1);
  EXPECT_EQ(h.Count("LINE\t240\t18\t560\t18\t1\t1\t-1\t0"), 1);
  EXPECT_EQ(h.Count("LINE\t256\t0\t256\t32\t1\t0\t-1\t0"), 1);
  EXPECT_EQ(h.Count("LINE\t544\t0\t544\t32\t1\t0\t-1\t0"), 1);
  std::vector<std::string> numbers;  // "x text" of each cell number
  for (const std::string& e : h.rec.events) {
    const auto f = Fields(e);
    // Cell numbers are the TEXT lines at y 0 whose next field is 0, which tells them apart from
    // the legend and the pass label.
    if (f[0] == "TEXT" && f[2] == "0" && f[3] == "0") numbers.push_back(f[1] + " " + f[6]);
  }
  ASSERT_EQ(numbers.size(), 20u);
  EXPECT_EQ(numbers[0], "244 1");
  // Numbers 2 to 9 carry a leading blank at 252 + 16 per cell (9 at 364), numbers from 10 on at
  // 375 + 16 per cell (20 at 535); only 1 sits at 244 with no blank.
  EXPECT_EQ(numbers[1], "252  2");
  EXPECT_EQ(numbers[8], "364  9");
  EXPECT_EQ(numbers[9], "375  10");
  EXPECT_EQ(numbers[10], "391  11");
  EXPECT_EQ(numbers[19], "535  20");
  // XJ1 is left at the x of the last cell number.
  EXPECT_EQ(h.d.XJ1, 535);
}

TEST_F(BarFixture, PassNumberRightAlignedInTwoColumnsAndWholeBeyond) {
  struct Case {
    float pass;
    const char* c27;
    const char* c28;
    const char* c29;
  };
  for (const Case& c : {Case{1, "", "1", ""}, Case{42, "4", "2", ""}, Case{99, "9", "9", ""},
                        Case{100, "1", "0", "0"}, Case{123, "1", "2", "3"}}) {
    SCOPED_TRACE(c.pass);
    // CLS between cases keeps a longer number from an earlier case from showing in column 29.
    h.screen.CLS();
    DrawBar(15, c.pass);
    auto cell = [&](int col) {
      std::string t = h.screen.TextAt(col, 0);
      // A cell holding a blank reads as empty, so 1 shows only in column 28 and 100 fills 27 to
      // 29.
      return t == " " ? std::string() : t;
    };
    EXPECT_EQ(cell(27), c.c27);
    EXPECT_EQ(cell(28), c.c28);
    EXPECT_EQ(cell(29), c.c29);
  }
}

TEST_F(BarFixture, ProgressMarkInTheCellOfTheProblem) {
  DrawBar(15);
  struct Case {
    float im, ff;
    const char* line;
  };
  for (const Case& c : {Case{1, 2, "TEXT\t240\t18\t0\t0\t11\t○"},
                        Case{3, 1, "TEXT\t272\t18\t0\t0\t11\t×"},
                        Case{15, 2, "TEXT\t464\t18\t0\t0\t11\t○"}}) {
    SCOPED_TRACE(c.line);
    h.d.IM = c.im;
    h.d.FF = c.ff;
    drill::DrawProgressMark(h.d);
    EXPECT_EQ(h.Count(c.line), 1);
    // The mark goes at 16 × IM + 224, so problem 3 lands at 272 and problem 15 at 464, and XAA and
    // YAA keep that spot.
    EXPECT_EQ(h.d.XAA, 16 * c.im + 224);
    EXPECT_EQ(h.d.YAA, 18);
  }
}

TEST_F(BarFixture, PracticeCountUnderTheLastMarkCappedAtNine) {
  DrawBar(15);
  h.d.IM = 3;
  h.d.FF = 2;
  drill::DrawProgressMark(h.d);
  struct Case {
    float count, kept;
    const char* digit;
  };
  for (const Case& c : {Case{1, 1, "１"}, Case{9, 9, "９"}, Case{10, 9, "９"}}) {
    SCOPED_TRACE(c.count);
    // Events are cleared each round so exactly the erase and the new digit are counted.
    h.rec.events.clear();
    h.d.JAKAI3 = c.count;
    drill::DrawPracticeCount(h.d);
    ASSERT_EQ(h.rec.events.size(), 2u);
    // The count sits 4 pixels right of the mark (272 + 4 = 276) at y 38, and each call first
    // blanks the old digit with a full-width space in colour 0.
    EXPECT_EQ(h.rec.events[0], "TEXT\t276\t38\t1\t1\t0\t　");  // the old digit erased
    EXPECT_EQ(h.rec.events[1], std::string("TEXT\t276\t38\t0\t0\t11\t") + c.digit);
    // A count of 10 is drawn as ９ and stored back as 9.
    EXPECT_EQ(h.d.JAKAI3, c.kept);
    EXPECT_EQ(h.d.X, 276);
    EXPECT_EQ(h.d.Y, 38);
  }
}

TEST_F(BarFixture, VerdictMarks) {
  h.d.AA = 504;
  h.d.BB = 584;
  h.d.CC = 0;
  h.d.I = 7;  // with no step between rows the row counter does not move the mark
  h.d.FF = 2;
  drill::DrawVerdictMark(h.d);
  h.d.FF = 1;
  drill::DrawVerdictMark(h.d);
  // The circle has radius 22 about (504, 584); the cross is two lines reaching 16 across and 18
  // down or up from that centre.
  EXPECT_EQ(h.rec.events, (std::vector<std::string>{"CIRCLE\t504\t584\t22\t5\t1\t0\t1\t-1",
                                                    "LINE\t488\t566\t520\t602\t5\t0\t-1\t0",
                                                    "LINE\t520\t566\t488\t602\t5\t0\t-1\t0"}));
  h.rec.events.clear();
  h.d.CC = 40;
  h.d.I = 3;
  h.d.FF = 2;
  drill::DrawVerdictMark(h.d);
  // With CC 40 and I 3 the centre moves down 80, from 584 to 664.
  EXPECT_EQ(h.rec.events, std::vector<std::string>{"CIRCLE\t504\t664\t22\t5\t1\t0\t1\t-1"});

  // CLS clears the pixels so only the triangle's are read.
  h.screen.CLS();
  h.d.CC = 0;
  h.d.FF = 3;  // a triangle in colour 6: apex 24 above, base 16 below the centre
  drill::DrawVerdictMark(h.d);
  EXPECT_EQ(h.screen.PixelColour(504, 560), 6);
  EXPECT_EQ(h.screen.PixelColour(504, 600), 6);
  // The centre pixel stays colour 0, so the triangle is drawn as an outline.
  EXPECT_EQ(h.screen.PixelColour(504, 584), 0);
}

}  // namespace
