// The older signed fraction and the underlined text: where each cell is drawn, and where the
// pen, XT, the bar and the line end.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "screen/cp932.h"
#include "tests/figures/figure_fixture.h"

namespace {

using figuretest::FigureFixture;
using figuretest::Line;
using figuretest::Only;
using figuretest::Text;

struct Fraction {
  std::string text;
  std::vector<std::string> cells;  // in drawing order: numerator, sign, denominator, bar
  float x, xt;
};

std::string At(float x, float y, const char* glyph) { return Text(x, y, 15, glyph); }

const Fraction kFractions[] = {
    {"-12/5",
     {At(116, 188, "１"), At(132, 188, "２"), At(100, 200, "－"), At(124, 215, "５"), At(116, 200, "―"),
      At(132, 200, "―")},
     132, 148},
    // "=" is a sign like "-"; a longer denominator moves the numerator right instead.
    {"=3/45", {At(124, 188, "３"), At(100, 200, "＝"), At(116, 215, "４"), At(132, 215, "５"), At(116, 200, "―"),
                At(132, 200, "―")},
     132, 148},
    // No "/", or a denominator of exactly 1: plain text at the pen, the sign a character of it.
    {"-12", {At(100, 200, "－"), At(116, 200, "１"), At(132, 200, "２")}, 148, 148},
    {"-7/1", {At(100, 200, "－"), At(116, 200, "７")}, 132, 132},
    // Only the first "/" splits; an empty sign takes a blank cell and draws nothing.
    {"1/2/3", {At(116, 188, "１"), At(100, 215, "２"), At(116, 215, "÷"), At(132, 215, "３"), At(100, 200, "―"),
                At(116, 200, "―"), At(132, 200, "―")},
     132, 148},
    // Nothing above or below the bar: still one bar cell.
    {"-/", {At(100, 200, "－"), At(116, 200, "―")}, 116, 132},
    // Widths in cells: a two-byte character is one cell, a blank none.
    {"分/3"_sj, {At(100, 188, "分"), At(100, 215, "３"), At(100, 200, "―")}, 100, 116},
    {"1 2/3", {At(100, 188, "１"), At(116, 188, "２"), At(108, 215, "３"), At(100, 200, "―"), At(116, 200, "―")},
     116, 132},
};

TEST(SignedFraction, DrawsTheSignAtThePenAndTheFractionBesideIt) {
  for (const Fraction& c : kFractions) {
    SCOPED_TRACE(scr::ToUtf8(c.text));
    FigureFixture f;
    f.d.A_s = c.text;
    f.d.X = 100;
    f.d.Y = 200;
    f.d.CCC1 = 15;
    drill::DrawSignedFraction(f.d);
    EXPECT_EQ(Only(f.trace, "TEXT"), c.cells);
    EXPECT_EQ(f.d.X, c.x);
    EXPECT_EQ(f.d.XT, c.xt);
    EXPECT_EQ(f.d.Y, 200);
  }
}

// The line runs on the cells' bottom edge from the middle of the "Ｑ" cell to the text's end.
TEST(UnderlinedText, UnderlinesFromTheQToTheLastCell) {
  const std::pair<std::string, float> cases[] = {{"AB", 148}, {"分数"_sj, 148}, {"a b", 148}, {"", 116}};
  for (const auto& [text, end] : cases) {
    SCOPED_TRACE(scr::ToUtf8(text));
    FigureFixture f;
    f.d.A_s = text;
    f.d.X = 100;
    f.d.Y = 200;
    f.d.CCC1 = 14;
    drill::DrawUnderlinedText(f.d);
    EXPECT_EQ(Only(f.trace, "TEXT").front(), Text(100, 200, 14, "Ｑ"));
    EXPECT_EQ(Only(f.trace, "LINE"), std::vector<std::string>{Line(108, 216, end, 216, 14)});
    EXPECT_EQ(f.d.XT, end);
    EXPECT_EQ(f.d.X, 100);
  }
}

}  // namespace
