// Points from the learner: the cursor over the grid, placed points with their texts, names
// and list lines, the counts that used to have no end, and the parser of a point's text.
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "screen/cp932.h"
#include "tests/figures/figure_fixture.h"

namespace {

using figuretest::Disc;
using figuretest::Discs;
using figuretest::FigureFixture;
using figuretest::Only;
using figuretest::Text;

struct EntryFixture : FigureFixture {
  EntryFixture(float kosuu, float x, float y, float hyouji = 1) {
    d.KOSUU = kosuu;
    d.P1 = 0;
    d.GX = x;
    d.GY = y;
    d.HYOUJI = hyouji;
    d.T_sa(11) = "A";
    d.T_sa(12) = "B";
  }
  bool Enter(std::string_view keys) { return RunOnKeys(drill::EnterGridPoints, keys); }
};

TEST(GridPointEntry, PlacesPointsAsTextsAndListsThemWithTheirNames) {
  EntryFixture f(2, 800, 340);
  ASSERT_TRUE(f.Enter("{Right}{Right}{Up}{Enter}{Left}{Down}{Down}{Enter}"));
  EXPECT_EQ(f.d.KKAI_sa(1), "(2,1)");
  EXPECT_EQ(f.d.KKAI_sa(2), "(1,-1)");
  EXPECT_EQ(f.d.P1_s, "1");
  EXPECT_EQ(f.d.P2_s, "-1");
  EXPECT_EQ(f.d.GX, 816);
  EXPECT_EQ(f.d.GY, 356);
  EXPECT_TRUE(f.Traced(Text(112, 216, 15, "Α")));  // the display's table writes "A" so
  EXPECT_TRUE(f.Traced(Text(112, 252, 15, "Ｂ")));
  EXPECT_TRUE(f.Traced(Text(800, 336, 15, "Ｂ")));  // the name beside the point
  // Reset for the next entry; the texts and the picture stay.
  EXPECT_EQ(f.d.P1, 0);
  EXPECT_EQ(f.d.HYOUJI, 0);
  for (int n = 1; n <= 2; ++n) {
    EXPECT_EQ(f.d.G_a(n, 1), 0);
    EXPECT_EQ(f.d.G_a(n, 2), 0);
  }
  EXPECT_EQ(f.d.I_s, "\r");
  EXPECT_EQ(f.d.AA_s, "");
  EXPECT_EQ(f.d.CCC1, 15);
  EXPECT_EQ(f.screen.PixelColour(832, 324), 15);
  EXPECT_EQ(f.screen.PixelColour(816, 356), 15);
}

TEST(GridPointEntry, EachKeyErasesTheCursorRedrawsTheGridAndPointsThenTheCursor) {
  EntryFixture f(2, 800, 340);
  f.d.HYOUJI = 0;
  ASSERT_FALSE(f.Enter("{Enter}{Right}"));
  const std::vector<Disc> discs = Discs(f.trace);
  const std::vector<Disc> expected = {
      {800, 340, 4, 0}, {800, 340, 4, 15}, {800, 340, 4, 15},    // Enter: cursor, then the point
      {800, 340, 4, 0}, {800, 340, 4, 15}, {816, 340, 4, 15},    // Right: the point, the cursor
  };
  EXPECT_EQ(discs, expected);
  EXPECT_EQ(Only(f.trace, "LINE").size(), 2u * 48);  // the whole grid at each key
  EXPECT_TRUE(Only(f.trace, "TEXT").size() == 2u * 19) << "no names or list lines";
  EXPECT_EQ(f.d.KKAI_sa(1), "(0,0)");
  EXPECT_EQ(f.d.P1, 1);
}

TEST(GridPointEntry, NothingIsDrawnBeforeTheFirstKey) {
  EntryFixture f(1, 800, 340);
  EXPECT_FALSE(f.Enter(""));
  EXPECT_TRUE(f.trace.empty());
}

TEST(GridPointEntry, TheCursorStaysInTheFrameAndGivesTheCornerTexts) {
  struct Case {
    float x, y;
    const char* keys;
    const char* text;
  } const cases[] = {
      {0, 0, "{Enter}", "(-10,10)"},  // clamped onto the top-left corner
      {2000, 2000, "{Enter}", "(10,-10)"},
      {960, 180, "{Right}{Up}{Enter}", "(10,10)"},
      {640, 500, "{Left}{Down}a{Enter}", "(-10,-10)"},
      {800, 340, "{Enter}", "(0,0)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    EntryFixture f(1, c.x, c.y);
    ASSERT_TRUE(f.Enter(c.keys));
    EXPECT_EQ(f.d.KKAI_sa(1), c.text);
    EXPECT_EQ(Discs(f.trace).front(), (Disc{c.x, c.y, 4, 0}));  // erased where it was
  }
}

TEST(GridPointEntry, CountsOutsideOneToTenAndPlacedPointsAreHeldToAnEnd) {
  struct Case {
    float kosuu, p1;
    int enters;  // Enters the entry takes
  } const cases[] = {
      {0, 0, 1}, {-2, 0, 1}, {0.5f, 0, 1}, {2.7f, 0, 2}, {11, 0, 10}, {1e30f, 0, 10},
      {NAN, 0, 1}, {3, 5, 1}, {3, -4, 3}, {3, 1.5f, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "KOSUU " << c.kosuu << " P1 " << c.p1);
    EntryFixture f(c.kosuu, 800, 340, 0);
    f.d.P1 = c.p1;
    std::string keys;
    for (int i = 1; i < c.enters; ++i) keys += "{Enter}";
    EXPECT_FALSE(f.Enter(keys));
    EXPECT_TRUE(f.Enter("{Enter}"));
    EXPECT_EQ(f.d.P1, 0);
  }
}

TEST(GridPointEntry, AnEntryGoesOnAfterThePointsAlreadyPlacedAndRedrawsThem) {
  EntryFixture f(2, 800, 340);
  f.d.P1 = 1;
  f.d.G_a(1, 1) = 640;
  f.d.G_a(1, 2) = 180;
  f.d.KKAI_sa(1) = "old";
  ASSERT_TRUE(f.Enter("{Enter}"));
  EXPECT_EQ(f.d.KKAI_sa(1), "old");
  EXPECT_EQ(f.d.KKAI_sa(2), "(0,0)");
  EXPECT_EQ(Discs(f.trace)[1], (Disc{640, 180, 4, 15}));
  EXPECT_TRUE(f.Traced(Text(624, 160, 15, "Α")));
  EXPECT_EQ(f.d.G_a(1, 1), 0);
}

TEST(GridPointEntry, TenPointsFillTheTextsPastTheAnswerParts) {
  EntryFixture f(10, 640, 180, 0);
  f.d.KKAI_sa(10) = "kept";
  ASSERT_FALSE(f.Enter("{Enter}{Right}{Enter}{Right}{Enter}{Right}{Enter}{Right}{Enter}{Right}"
                       "{Enter}{Right}{Enter}{Right}{Enter}{Right}{Enter}"));
  EXPECT_EQ(f.d.KKAI_sa(9), "(-2,10)");
  EXPECT_EQ(f.d.KKAI_sa(10), "kept");
  EXPECT_TRUE(f.Enter("{Down}{Enter}"));
  EXPECT_EQ(f.d.KKAI_sa(10), "(-2,9)");
}

TEST(GridCursor, MovesUntilEnterLeavingATrailAndABackspaceMark) {
  FigureFixture f;
  f.d.GX = 800;
  f.d.GY = 340;
  ASSERT_TRUE(f.RunOnKeys(drill::MoveGridCursor, "{Right}{BS}a{Up}{Enter}"));
  EXPECT_EQ(f.d.GX, 816);
  EXPECT_EQ(f.d.GY, 324);
  EXPECT_EQ(f.d.I_s, "\r");
  const std::vector<Disc> expected = {
      {800, 340, 4, 5}, {816, 340, 4, 5}, {816, 340, 4, 13}, {816, 340, 4, 5}, {816, 340, 4, 5},
      {816, 324, 4, 5}};
  EXPECT_EQ(Discs(f.trace), expected);
  EXPECT_EQ(f.screen.PixelColour(800, 340), 3);  // the grid of the next key over the trail
  EXPECT_EQ(f.screen.PixelColour(816, 325), 5);  // the last disc is never drawn over
}

TEST(GridCursor, EnterFirstMarksTheStartOffTheFrameAndReturnsItClamped) {
  FigureFixture f;
  f.d.GX = 1200;
  f.d.GY = 100;
  ASSERT_TRUE(f.RunOnKeys(drill::MoveGridCursor, "{Enter}"));
  EXPECT_EQ(Discs(f.trace), (std::vector<Disc>{{1200, 100, 4, 5}}));
  EXPECT_EQ(f.d.GX, 960);
  EXPECT_EQ(f.d.GY, 180);
  EXPECT_EQ(f.d.GX0, 800);
}

// Random keys into both routines: nothing fails, and the cursor stays on the 16-px lattice
// of the frame.
TEST(GridPointEntry, KeyStormsKeepTheCursorOnTheGrid) {
  const char* const keys[] = {"{Right}", "{Left}", "{Up}", "{Down}", "{Enter}", "{BS}", "a"};
  std::mt19937 rng(22);
  std::uniform_int_distribution<size_t> pick(0, std::size(keys) - 1);
  for (auto routine : {drill::EnterGridPoints, drill::MoveGridCursor}) {
    FigureFixture f;
    f.d.GX = 800;
    f.d.GY = 340;
    std::string storm;
    for (int i = 0; i < 300; ++i) storm += keys[pick(rng)];
    f.screen.AddKeys(storm);
    for (int calls = 0; calls < 400; ++calls) {
      f.d.KOSUU = 10;
      f.d.P1 = 0;
      f.d.HYOUJI = 1;
      if (!f.RunOnKeys(routine, "")) break;
      ASSERT_EQ(std::fmod(f.d.GX - 640, 16.0f), 0) << f.d.GX;
      ASSERT_EQ(std::fmod(f.d.GY - 180, 16.0f), 0) << f.d.GY;
      ASSERT_TRUE(f.d.GX >= 640 && f.d.GX <= 960 && f.d.GY >= 180 && f.d.GY <= 500);
    }
    EXPECT_EQ(f.screen.KeysLeft(), 0u);
  }
}

TEST(ParsePointString, ReadsTheTwoNumbersBetweenTheBrackets) {
  struct Case {
    const char* text;  // UTF-8
    float p1, p2;
    const char* left;  // AA_s afterwards, UTF-8
  } const cases[] = {
      {"(3,-2)", 3, -2, "3,-2"},
      {"(-10,10)", -10, 10, "-10,10"},
      {"(2.5,0)", 2.5f, 0, "2.5,0"},
      {"（3,-2)", 3, -2, "3,-2"},  // a two-byte bracket counts as one character
      {"(3,-2）", 3, -2, "3,-2"},
      {"(3,－2)", 3, 0, "3,－"},   // a two-byte character inside shortens the text by a byte
      {"(3)", 0, 0, "3"},          // no comma: no numbers
      {"(", 0, 0, ""},             // one character: nothing between
      {"()", 0, 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    FigureFixture f;
    f.d.P1 = 7;
    f.d.P2 = 7;
    f.d.AA_s = scr::ToCp932(c.text);
    drill::ParsePointString(f.d);
    EXPECT_EQ(f.d.P1, c.p1);
    EXPECT_EQ(f.d.P2, c.p2);
    EXPECT_EQ(f.d.AA_s, scr::ToCp932(c.left));
  }
}

TEST(ParsePointString, AnEmptyTextChangesNothing) {
  FigureFixture f;
  f.d.P1 = 7;
  f.d.P2 = 8;
  f.d.LEM = 3;
  drill::ParsePointString(f.d);
  EXPECT_EQ(f.d.P1, 7);
  EXPECT_EQ(f.d.P2, 8);
  EXPECT_EQ(f.d.LEM, 0);
  EXPECT_EQ(f.d.AA_s, "");
}

}  // namespace
