// kobrix1 problems 9 to 14: removing brackets and adding or subtracting two linear
// expressions, with the term boxes of their worked steps, run through the real attempt loop,
// answer editor and judge on the headless screen.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "problems/kobrix1/problems.h"
#include "problems/kobrix1/program.h"
#include "problems/kobrix1/term_boxes.h"
#include "screen/cp932.h"
#include "tests/kobrix1/linear_fixture.h"
#include "tests/kobrix1/term_box_trace.h"
#include "tests/support/every_seed.h"
#include "tests/support/trace_text.h"

namespace {

using kobrix1test::BulletAt;
using kobrix1test::Box;
using drilltest::ExpectVerdicts;
using kobrix1test::Hexagon;
using kobrix1test::LinearFixture;
using kobrix1test::Pick;
using kobrix1test::Picks;
using kobrix1test::Typed;

using drilltest::LineAt;
using drilltest::TextOps;

// The lines of a kind ("POLY", "LINE", "CIRCLE") in drawing order.
std::vector<std::string> Only(const std::vector<std::string>& trace, const std::string& kind) {
  // Matching the kind plus a tab at the start keeps one kind name from matching a longer one that
  // begins with it.
  std::vector<std::string> lines;
  for (const auto& line : trace)
    if (line.rfind(kind + "\t", 0) == 0) lines.push_back(line);
  return lines;
}

// The circles drawn above y (the answer line's blinking cursor and verdicts stand below).
std::vector<std::string> BulletsAbove(const std::vector<std::string>& trace, float y) {
  std::vector<std::string> bullets;
  for (const auto& line : Only(trace, "CIRCLE")) {
    // The y is the third tab-separated field: find the first tab, then the next one after it, and
    // start one past that. For example, "CIRCLE\t492\t297\t..." yields 297, since stof stops at
    // the following tab.
    const size_t cy = line.find('\t', line.find('\t') + 1) + 1;
    if (std::stof(line.substr(cy)) < y) bullets.push_back(line);
  }
  return bullets;
}

// The panel on adding and subtracting linear expressions, the first hint of 9 to 14.
void ExpectLinearPanel(const std::vector<std::string>& trace) {
  // Only the heading's text is checked; the three rule rows just have to start at x 64.
  EXPECT_EQ(LineAt(trace, 48, 117, 11).text, "＜一次式の加減のしかた＞");
  EXPECT_EQ(LineAt(trace, 64, 153, 13).first_x, 64);
  EXPECT_EQ(LineAt(trace, 64, 180, 11).first_x, 64);
  EXPECT_EQ(LineAt(trace, 64, 207, 13).first_x, 64);
}

// --- Term boxes ----------------------------------------------------------------------------

TEST(Kobrix1TermBoxes, WidthFillTextAndBulletOfOneBox) {
  struct Case {
    kobrix1::Term term;
    std::string shape;  // the box's trace line
    float text_x;       // where its first character stands
    float pen_after;
  };
  using kobrix1::Bullet;
  // The fill is 3 for a positive value and 5 for a negative one or 0. Traced: "-10" gets a box 64
  // wide, from 100 to 164, with text from 110. "+10" is 48 wide with text at 102, and "0" is 32
  // wide. Each hexagon is 64 wide, so the pen ends at 164.
  const Case cases[] = {
      {kobrix1::NumberTerm("-10", -10, 32), Box(100, 50, 164, 68, 15, 5), 110, 164},
      {kobrix1::NumberTerm("+10", 10, 48), Box(100, 50, 148, 68, 15, 3), 102, 148},
      {kobrix1::NumberTerm("0", 0, 32), Box(100, 50, 132, 68, 15, 5), 110, 132},
      {kobrix1::LetterTerm("-10a", -10, Bullet::SignChange), Hexagon(100, 50, 5), 102, 164},
      {kobrix1::LetterTerm("3x", 3), Hexagon(100, 50, 3), 118, 164},
  };
  for (const auto& c : cases) {
    LinearFixture f;
    // These odd starting values show that DrawTermBox sets them itself; NAKA ends at 1 whatever it
    // held.
    f.d.HABA = 999;  // nothing of an earlier box carries over
    f.d.TATE = 99;
    f.d.NAKA = -1;
    f.d.X = 100;
    f.d.Y = 50;
    kobrix1::DrawTermBox(f.d, c.term);
    // The box's own shape is the first thing traced, ahead of its text.
    EXPECT_EQ(f.trace.front(), c.shape) << c.term.text;
    EXPECT_EQ(TextOps(f.trace).front().x, c.text_x) << c.term.text;
    EXPECT_EQ(TextOps(f.trace).front().colour, 13);
    // The pen moves to the box's right edge and stays on the row.
    EXPECT_EQ(f.d.X, c.pen_after) << c.term.text;
    EXPECT_EQ(f.d.Y, 50);
    EXPECT_EQ(f.d.NAKA, 1);
    const auto bullets = Only(f.trace, "CIRCLE");
    // A SignChange bullet is drawn 4 px in and 9 px down, in fill 3 on the fill-5 box.
    if (c.term.bullet == Bullet::SignChange)
      EXPECT_EQ(bullets, std::vector<std::string>{BulletAt(104, 59, 3)}) << "the other fill";
    else
      EXPECT_TRUE(bullets.empty()) << c.term.text;
  }
}

TEST(Kobrix1TermBoxes, OperatorShowsOnlyItsSignAndTheFrameLeavesThePenInside) {
  // The operator box spans 448 to 480 with outline and fill 0. The frame spans 480 to 608 and
  // reaches 4 px above and below the 18 px row.
  LinearFixture f;
  f.d.X = 448;
  f.d.Y = 288;
  kobrix1::DrawOperatorBox(f.d, "-");
  kobrix1::DrawBracketFrame(f.d, 480, 288, 128);
  EXPECT_EQ(Only(f.trace, "LINE"), (std::vector<std::string>{Box(448, 288, 480, 306, 0, 0),
                                                             Box(480, 284, 608, 310, 15, 14)}));
  EXPECT_EQ(LineAt(f.trace, 448, 288, 13).text, "－");
  EXPECT_EQ(LineAt(f.trace, 448, 288, 13).first_x, 458);
  EXPECT_EQ(TextOps(f.trace).size(), 1u) << "the frame has no text";
  // After the frame the pen sits 8 px inside its left edge, at 488, where the first bracketed term
  // begins.
  EXPECT_EQ(f.d.X, 488);
  EXPECT_EQ(f.d.Y, 288);
}

// --- Problems 9 and 10: brackets -----------------------------------------------------------

// The seven draws of a start: set 1 (k, l, m), set 2 (k, l, m), the letter draw 1 or 2.
std::vector<float> BracketDraws(std::vector<int> set1, std::vector<int> set2, int letter = 1) {
  // Set 1's draws, then set 2's, then the letter draw, in the order the start takes them.
  std::vector<float> draws = Picks(set1, 9, 2);
  for (float r : Picks(set2, 9, 2)) draws.push_back(r);
  draws.push_back(Pick(letter, 2, 1));
  return draws;
}

// Problem 9 shows set 1 as ka+(-la-m) and problem 10 shows set 2 as kx-(-lx+m). So 7a-4a-5 = 3a-5
// and 7x+5x-4 = 12x-4.
TEST(Kobrix1Problems09And10, QuestionsAndAnswersOfBothSets) {
  LinearFixture f9, f10;
  f9.screen.ScriptRandom(BracketDraws({7, 4, 5}, {7, 5, 4}));
  f9.Run(kobrix1::Problem09);
  f10.screen.ScriptRandom(BracketDraws({7, 4, 5}, {7, 5, 4}));
  f10.Run(kobrix1::Problem10);
  for (auto* f : {&f9, &f10}) {
    EXPECT_EQ(LineAt(f->trace, 64, 72, 15).text, "次の式を簡単にしなさい。");
    EXPECT_EQ(LineAt(f->trace, 432, 536, 11).text, "２χ＋３のように文字の項を先に入力");
    EXPECT_EQ(f->d.TKAI1_s, "mk");
    EXPECT_EQ(f->d.TKAI2_s, "-7,7");
    // Both strings are empty, since nothing stands before the bracket.
    EXPECT_EQ(f->d.T_sa(2) + f->d.T_sa(22), "") << "no constant before the bracket";
  }
  EXPECT_EQ(LineAt(f9.trace, 64, 288, 15).text, "①７ａ＋（－４ａ－５）");
  EXPECT_EQ(f9.d.SKAI_s, "3a-5");
  EXPECT_EQ(LineAt(f10.trace, 64, 288, 15).text, "①７χ－（－５χ＋４）");
  EXPECT_EQ(f10.d.SKAI_s, "12x-4");
}

TEST(Kobrix1Problems09And10, OnlyTheResultLetterTermFirstAndTheTemplatesAreRight) {
  const auto p9 = kobrix1::Problem09, p10 = kobrix1::Problem10;
  const std::vector<float> draws = BracketDraws({7, 4, 5}, {7, 5, 4});
  ExpectVerdicts(kobrix1::Program(), p9, draws,
                 {{"3a-5", true}, {"mk", true}, {"-7,7", true}, {"-5+3a", false}, {"+3a-5", false},
                  {"3x-5", false}});
  ExpectVerdicts(kobrix1::Program(), p10, draws,
                 {{"12x-4", true}, {"mk", true}, {"-7,7", true}, {"-4+12x", false},
                  {"+12x-4", false}, {"12x+(-4)", false}});
  // A tie raises l: 4a+(-5a-9), a coefficient -1 without its digit.
  ExpectVerdicts(kobrix1::Program(), p9, BracketDraws({4, 4, 9}, {2, 2, 2}),
                 {{"-a-9", true}, {"-1a-9", false}});
}

// Set 1 (problem 9) and set 2 (problem 10) at their edges; letter draw 2 swaps the letters.
TEST(Kobrix1Problems09And10, SetCases) {
  struct Case {
    drill::EntryFn start;
    std::vector<int> set;
    int letter;
    std::string question, answer;
  };
  // Worked: 5a-4a-2 = a-2, and 3x-8x-10 = -5x-10 with letter draw 2. The tie 10, 10 raises l to
  // 11, so 10a-11a-3 = -a-3. In problem 10, 2a+3a-10 = 5a-10 with letter draw 2, the tie 6, 6
  // makes l 7 for 13x-2, and 10x+11x-9 = 21x-9.
  const Case cases[] = {
      {kobrix1::Problem09, {5, 4, 2}, 1, "①５ａ＋（－４ａ－２）", "a-2"},
      {kobrix1::Problem09, {3, 8, 10}, 2, "①３χ＋（－８χ－１０）", "-5x-10"},
      {kobrix1::Problem09, {10, 10, 3}, 1, "①１０ａ＋（－１１ａ－３）", "-a-3"},
      {kobrix1::Problem10, {2, 3, 10}, 2, "①２ａ－（－３ａ＋１０）", "5a-10"},
      {kobrix1::Problem10, {6, 6, 2}, 1, "①６χ－（－７χ＋２）", "13x-2"},
      {kobrix1::Problem10, {10, 10, 9}, 1, "①１０χ－（－１１χ＋９）", "21x-9"},
  };
  for (const auto& c : cases) {
    LinearFixture f;
    // The set not under test is held at 2, 3, 2.
    const bool nine = c.start == kobrix1::Problem09;
    f.screen.ScriptRandom(BracketDraws(nine ? c.set : std::vector<int>{2, 3, 2},
                                       nine ? std::vector<int>{2, 3, 2} : c.set, c.letter));
    f.Run(c.start);
    EXPECT_EQ(LineAt(f.trace, 64, 288, 15).text, c.question);
    EXPECT_EQ(f.d.SKAI_s, c.answer);
  }
}

// Set 2 drawn 3, 5, 4 gives 3x-(-5x+4) = 8x-4. On row 288 the 3x hexagon ends at 448 and the
// operator fills 448 to 480. The bracketed hexagon starts at 488 and ends at 552, where the +4 box
// begins.
TEST(Kobrix1Problem10, StepBoxesCarryBulletsAndTheAnswerRowChangesTheSigns) {
  LinearFixture f;
  EXPECT_TRUE(f.RightAt(kobrix1::Problem10, BracketDraws({2, 3, 2}, {3, 5, 4}), "8x-4{Enter}"));
  const auto& t = f.trace;
  // The answer row lays the 3x and +5x hexagons from 384, then the -4 box from 512.
  EXPECT_EQ(Only(t, "POLY"), (std::vector<std::string>{Hexagon(384, 288, 3), Hexagon(488, 288, 5),
                                                       Hexagon(384, 324, 3), Hexagon(448, 324, 3)}));
  const std::vector<std::string> boxes = {
      Box(448, 288, 480, 306, 0, 0),    // the operator
      Box(480, 284, 608, 310, 15, 14),  // the bracket's frame
      Box(552, 288, 600, 306, 15, 3),   // +4
      Box(512, 324, 544, 342, 15, 5)};  // -4 on the answer row
  for (const auto& box : boxes) EXPECT_TRUE(f.Traced(box)) << box;
  // Each term inside the subtracted bracket gets a bullet 4 px in and 9 px down, in the other
  // fill. The hexagon at 488 (fill 5) gets one at 492 in colour 3, and the box at 552 (fill 3)
  // gets one at 556 in colour 5.
  EXPECT_EQ(BulletsAbove(t, 558), (std::vector<std::string>{BulletAt(492, 297, 3),
                                                             BulletAt(556, 297, 5)}));
  EXPECT_EQ(LineAt(t, 448, 288, 13).text, "－－５χ＋４");
  EXPECT_EQ(LineAt(t, 448, 288, 13).first_x, 458);
  EXPECT_EQ(LineAt(t, 80, 324, 15).text, "＝３χ＋５χ－４");
  EXPECT_EQ(LineAt(t, 384, 324, 13).text, "３χ＋５χ－４");
  EXPECT_EQ(LineAt(t, 80, 360, 13).text, "＝８χ－４");
  ExpectLinearPanel(t);
}

// Draws 5, 3, 10 give 5a+(-3a-10) = 2a-10; a sum changes no sign, so no bullets appear.
TEST(Kobrix1Problem09, NoBulletsAndAWideConstantCrossesTheFrame) {
  LinearFixture f;
  EXPECT_TRUE(f.RightAt(kobrix1::Problem09, BracketDraws({5, 3, 10}, {2, 3, 2}), "2a-10{Enter}"));
  const auto& t = f.trace;
  EXPECT_EQ(Only(t, "POLY"), (std::vector<std::string>{Hexagon(384, 288, 3), Hexagon(488, 288, 5),
                                                       Hexagon(384, 324, 3), Hexagon(448, 324, 5)}));
  // The frame now ends at 592, while the 64 px -10 box runs from 552 to 616, past the frame's
  // right edge.
  for (const auto& box : {Box(448, 288, 480, 306, 0, 0), Box(480, 284, 592, 310, 15, 14),
                          Box(552, 288, 616, 306, 15, 5), Box(512, 324, 576, 342, 15, 5)})
    EXPECT_TRUE(f.Traced(box)) << box;
  EXPECT_TRUE(BulletsAbove(t, 558).empty());
  EXPECT_EQ(LineAt(t, 448, 288, 13).text, "＋－３ａ－１０");
  EXPECT_EQ(LineAt(t, 80, 324, 15).text, "＝５ａ－３ａ－１０");
  EXPECT_EQ(LineAt(t, 80, 360, 13).text, "＝２ａ－１０");
  ExpectLinearPanel(t);
}


// --- Problems 11 to 14: two expressions ----------------------------------------------------

// The nine draws of a start: set A (k, m, l, n), set B (k, m, l, n), the letter draw.
std::vector<float> TwoExpressionDraws(std::vector<int> a, std::vector<int> b, int letter = 1) {
  std::vector<float> draws = Picks(a, 9, 2);
  for (float r : Picks(b, 9, 2)) draws.push_back(r);
  draws.push_back(Pick(letter, 2, 1));
  return draws;
}

// Set A reads ka+m and -la-n, so 4a+7 plus -6a-3 gives -2a+4; the second template follows k = 4.
TEST(Kobrix1Problem11, QuestionAndAnswers) {
  LinearFixture f;
  f.screen.ScriptRandom(TwoExpressionDraws({4, 7, 6, 3}, {2, 2, 3, 2}));
  f.Run(kobrix1::Problem11);
  EXPECT_EQ(LineAt(f.trace, 64, 72, 15).text, "次の２つの式をたしなさい。");
  EXPECT_EQ(LineAt(f.trace, 64, 288, 15).text, "①４ａ＋７，－６ａ－３");
  EXPECT_EQ(LineAt(f.trace, 160, 288, 15).first_x, 176) << "a blank cell on each side of the comma";
  EXPECT_EQ(LineAt(f.trace, 432, 536, 11).text, "２χ＋３のように文字の項を先に入力");
  const auto p = kobrix1::Problem11;
  ExpectVerdicts(kobrix1::Program(), p, TwoExpressionDraws({4, 7, 6, 3}, {2, 2, 3, 2}),
                 {{"-2a+4", true}, {"mk", true}, {"-4,4", true}, {"+4-2a", false}});
  // Equal constants are not bumped: the sum has no constant; the letter draw 2 gives "x".
  ExpectVerdicts(kobrix1::Program(), p, TwoExpressionDraws({6, 4, 5, 4}, {2, 2, 3, 2}, 2),
                 {{"x", true}, {"1x", false}, {"x+0", false}});
}

TEST(Kobrix1Problem11, SumCases) {
  struct Case {
    std::vector<int> set;
    std::string answer;
  };
  // Worked: 9a+3-2a-5 = 7a-2, and 8a+2-3a-3 = 5a-1. The tie 3, 3 raises l to 4, so 3a+2-4a-9 =
  // -a-7. Next, 10a+6-11a-5 = -a+1, and 2a+4-10a-4 = -8a with the constant gone. Last, 6a+3-5a-2 =
  // a+1.
  const Case cases[] = {{{9, 3, 2, 5}, "7a-2"},  {{8, 2, 3, 3}, "5a-1"}, {{3, 2, 3, 9}, "-a-7"},
                        {{10, 6, 10, 5}, "-a+1"}, {{2, 4, 10, 4}, "-8a"}, {{6, 3, 5, 2}, "a+1"}};
  for (const auto& c : cases) {
    LinearFixture f;
    // Set B is held at 2, 2, 3, 2.
    f.screen.ScriptRandom(TwoExpressionDraws(c.set, {2, 2, 3, 2}));
    f.Run(kobrix1::Problem11);
    EXPECT_EQ(f.d.SKAI_s, c.answer);
  }
}

// The boxes of a row of four terms from x 384: their shapes in order.
std::vector<std::string> FourTerms(float y, const std::vector<std::pair<bool, int>>& kinds) {
  // Letter hexagons are 64 px wide and number boxes 48, so x advances by that width after each
  // shape.
  std::vector<std::string> shapes;
  float x = 384;
  for (const auto& [letter, fill] : kinds) {
    shapes.push_back(letter ? Hexagon(x, y, fill) : Box(x, y, x + 48, y + 18, 15, fill));
    x += letter ? 64 : 48;
  }
  return shapes;
}

// The shapes of a trace (hexagons and filled boxes of outline 15) on the row y.
std::vector<std::string> ShapesOnRow(const std::vector<std::string>& trace, float y) {
  std::vector<std::string> shapes;
  // A box is kept only if its line mentions the row's y, so the frame, which starts 4 px higher,
  // is left out. A hexagon is kept by an outline of 15 and a vertex at mid-row, y + 9.
  const std::string at_y = "\t" + kobrix1test::TraceNumber(y) + "\t";
  for (const auto& line : trace) {
    const bool hexagon = line.rfind("POLY\t15\t", 0) == 0 &&
                         line.find("\t" + kobrix1test::TraceNumber(y + 9) + "\t") != std::string::npos;
    const bool box = line.rfind("LINE\t", 0) == 0 && line.find(at_y) != std::string::npos &&
                     line.find("\t15\t2\t") != std::string::npos;
    if (hexagon || box) shapes.push_back(line);
  }
  return shapes;
}

// Draws 3, 5, 7, 2 give (3a+5)+(-7a-2) = -4a+3. On row 324, 3a starts at 384 and +5 spans 448 to
// 496, with the "+" at 504. The frame starts at 528, with the bracketed hexagon 8 px in at 536 and
// its box at 600.
TEST(Kobrix1Problem11, StepPutsAndRemovesTheBracketsAnswerGroupsLikeTerms) {
  LinearFixture f;
  EXPECT_TRUE(f.RightAt(kobrix1::Problem11, TwoExpressionDraws({3, 5, 7, 2}, {2, 2, 3, 2}),
                        "-4a+3{Enter}"));
  const auto& t = f.trace;
  EXPECT_EQ(LineAt(t, 384, 288, 13).text, "（）をつけてたす。");
  EXPECT_EQ(LineAt(t, 80, 324, 15).text, "＝（３ａ＋５）＋（－７ａ－２）");
  EXPECT_EQ(LineAt(t, 504, 324, 13).first_x, 504);
  EXPECT_EQ(LineAt(t, 504, 324, 13).text.substr(0, 3), "＋");
  EXPECT_EQ(ShapesOnRow(t, 324), (std::vector<std::string>{
                                     Hexagon(384, 324, 3), Box(448, 324, 496, 342, 15, 3),
                                     Hexagon(536, 324, 5), Box(600, 324, 648, 342, 15, 5)}));
  EXPECT_TRUE(f.Traced(Box(528, 320, 656, 346, 15, 14)));
  EXPECT_EQ(LineAt(t, 80, 360, 15).text, "＝３ａ＋５－７ａ－２");
  // Row 360 drops the brackets to leave four shapes from 384, and row 396 moves the letter terms
  // ahead of the constants.
  EXPECT_EQ(ShapesOnRow(t, 360), FourTerms(360, {{true, 3}, {false, 3}, {true, 5}, {false, 5}}));
  EXPECT_EQ(LineAt(t, 80, 396, 15).text, "＝３ａ－７ａ＋５－２");
  EXPECT_EQ(ShapesOnRow(t, 396), FourTerms(396, {{true, 3}, {true, 5}, {false, 3}, {false, 5}}));
  EXPECT_EQ(LineAt(t, 80, 432, 13).text, "＝－４ａ＋３");
  EXPECT_TRUE(BulletsAbove(t, 558).empty());
  ExpectLinearPanel(t);
}

// Both sets drawn 4, 3, 5, 7 (k, m, l, n): 12 and 14 show set B, 13 set A.
const std::vector<float> kTwoExpressionDraws = TwoExpressionDraws({4, 3, 5, 7}, {4, 3, 5, 7});

// Set A reads ka+m and -la-n, giving 4a+3 and -5a-7; set B reads kx-m and -lx+n, giving 4x-3 and
// -5x+7. Problem 12 adds set B for -x+4, problem 13 subtracts set A for 9a+10, and problem 14
// subtracts set B for 9x-10.
TEST(Kobrix1Problems12To14, QuestionsAndAnswers) {
  struct Case {
    drill::EntryFn start;
    std::string instruction, question, answer, first_template;
  };
  const Case cases[] = {
      {kobrix1::Problem12, "次の２つの式をたしなさい。", "①４χ－３，－５χ＋７", "-x+4", "mk"},
      {kobrix1::Problem13, "左の式から右の式をひきなさい。", "①４ａ＋３，－５ａ－７", "9a+10", ""},
      {kobrix1::Problem14, "左の式から右の式をひきなさい。", "①４χ－３，－５χ＋７", "9x-10", ""},
  };
  for (const auto& c : cases) {
    LinearFixture f;
    f.screen.ScriptRandom(kTwoExpressionDraws);
    f.Run(c.start);
    EXPECT_EQ(LineAt(f.trace, 64, 72, 15).text, c.instruction);
    EXPECT_EQ(LineAt(f.trace, 64, 288, 15).text, c.question);
    EXPECT_EQ(f.d.SKAI_s, c.answer);
    // Only problem 12 stores "mk" as its first template; problems 13 and 14 leave it empty and
    // judge "mk" wrong below.
    EXPECT_EQ(f.d.TKAI1_s, c.first_template);
    EXPECT_EQ(f.d.TKAI2_s, "-4,4");
  }
  const auto p12 = kobrix1::Problem12, p13 = kobrix1::Problem13, p14 = kobrix1::Problem14;
  ExpectVerdicts(kobrix1::Program(), p12, kTwoExpressionDraws,
                 {{"-x+4", true}, {"-4,4", true}, {"mk", true}});
  ExpectVerdicts(kobrix1::Program(), p13, kTwoExpressionDraws,
                 {{"9a+10", true}, {"-4,4", true}, {"mk", false}, {"10+9a", false},
                  {"+9a+10", false}, {"9A+10", false}, {"9x+10", false}});
  ExpectVerdicts(kobrix1::Program(), p14, kTwoExpressionDraws,
                 {{"9x-10", true}, {"-4,4", true}, {"mk", false}});
}

// Set B 5, 3, 4, 3 gives 5x-3 + (-4x+3) = x, since the coefficient sums to 1 and the constants
// cancel.
TEST(Kobrix1Problem12, CoefficientOneAndNoConstantLeaveTheLetterAlone) {
  const auto p = kobrix1::Problem12;
  const std::vector<float> draws = TwoExpressionDraws({2, 2, 3, 2}, {5, 3, 4, 3});
  ExpectVerdicts(kobrix1::Program(), p, draws, {{"x", true}, {"1x", false}, {"x+0", false}});
  LinearFixture f;
  EXPECT_TRUE(f.RightAt(p, draws, "x{Enter}"));
  EXPECT_EQ(LineAt(f.trace, 80, 432, 13).text, "＝χ");
  EXPECT_EQ(LineAt(f.trace, 504, 324, 13).text.substr(0, 3), "＋");
  EXPECT_TRUE(BulletsAbove(f.trace, 558).empty()) << "a sum changes no sign";
}

// (3x-7)-(-5x+4) = 8x-11. The bullets stand 4 px into the bracketed hexagon at 536 and the box at
// 600, 9 px below row 324, each in the other fill.
TEST(Kobrix1Problem14, BulletsOnTheSubtractedTermsAndTheirSignsChanged) {
  LinearFixture f;
  EXPECT_TRUE(f.RightAt(kobrix1::Problem14, TwoExpressionDraws({2, 2, 3, 2}, {3, 7, 5, 4}),
                        "8x-11{Enter}"));
  const auto& t = f.trace;
  EXPECT_EQ(LineAt(t, 384, 288, 13).text, "（）をつけてひく。");
  EXPECT_EQ(LineAt(t, 80, 324, 15).text, "＝（３χ－７）－（－５χ＋４）");
  EXPECT_EQ(ShapesOnRow(t, 324), (std::vector<std::string>{
                                     Hexagon(384, 324, 3), Box(448, 324, 496, 342, 15, 5),
                                     Hexagon(536, 324, 5), Box(600, 324, 648, 342, 15, 3)}));
  EXPECT_EQ(BulletsAbove(t, 558),
            (std::vector<std::string>{BulletAt(540, 333, 3), BulletAt(604, 333, 5)}));
  EXPECT_EQ(LineAt(t, 80, 360, 15).text, "＝３χ－７＋５χ－４");
  EXPECT_EQ(ShapesOnRow(t, 360), FourTerms(360, {{true, 3}, {false, 5}, {true, 3}, {false, 5}}));
  EXPECT_EQ(LineAt(t, 80, 396, 15).text, "＝３χ＋５χ－７－４");
  EXPECT_EQ(ShapesOnRow(t, 396), FourTerms(396, {{true, 3}, {true, 3}, {false, 5}, {false, 5}}));
  EXPECT_EQ(LineAt(t, 80, 432, 13).text, "＝８χ－１１");
  ExpectLinearPanel(t);
}

// The tie in set A raises l to 11, so (10a+10)-(-11a-10) = 21a+20. Both subtracted terms are
// negative, so both bullets are colour 3 and every answer box has fill 3.
TEST(Kobrix1Problem13, EveryBoxOfTheAnswerIsPositive) {
  LinearFixture f;
  EXPECT_TRUE(f.RightAt(kobrix1::Problem13, TwoExpressionDraws({10, 10, 10, 10}, {2, 2, 3, 2}),
                        "21a+20{Enter}"));
  EXPECT_EQ(LineAt(f.trace, 80, 324, 15).text, "＝（１０ａ＋１０）－（－１１ａ－１０）");
  EXPECT_EQ(BulletsAbove(f.trace, 558),
            (std::vector<std::string>{BulletAt(540, 333, 3), BulletAt(604, 333, 3)}));
  EXPECT_EQ(ShapesOnRow(f.trace, 396),
            FourTerms(396, {{true, 3}, {true, 3}, {false, 3}, {false, 3}}));
  EXPECT_EQ(LineAt(f.trace, 80, 360, 15).text, "＝１０ａ＋１０＋１１ａ＋１０");
  EXPECT_EQ(LineAt(f.trace, 80, 432, 13).text, "＝２１ａ＋２０");
}

}  // namespace
