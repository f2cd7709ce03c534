// Signed terms rewritten in A_s: each case names the routine, the text before and after, and
// where the removal loops left TA1 to TA3 (each starts at -1, so -1 means "not written").
#include <gtest/gtest.h>

#include "screen/cp932.h"
#include "tests/figures/figure_fixture.h"

namespace {

using figuretest::FigureFixture;

struct Rewrite {
  void (*routine)(drill::Drill&);
  const char* name;
  std::string in, out;
  float ta1, ta2, ta3;
};

const Rewrite kRewrites[] = {
    {drill::RemovePlusSigns, "plus", "a+b+c", "abc", 3, -1, -1},
    {drill::RemovePlusSigns, "plus", "a-b", "a-b", -1, -1, -1},
    {drill::RemovePlusSigns, "plus", "", "", -1, -1, -1},
    {drill::RemovePlusSigns, "plus", "＋3+"_sj, "＋3"_sj, 4, -1, -1},  // the full-width sign stays
    {drill::RemoveParentheses, "brackets", ")a(", "a", 1, -1, -1},
    {drill::RemoveParentheses, "brackets", "（-2)"_sj, "（-2"_sj, 5, -1, -1},
    {drill::RemoveParensAndPlus, "both", "+(2)+(-3)", "2-3", 5, 6, 2},
    {drill::RemoveParensAndPlus, "both", "x", "x", -1, -1, -1},
    {drill::ParenthesizeIfNegative, "minus", "-2", "(-2)", 1, -1, -1},
    {drill::ParenthesizeIfNegative, "minus", "a-b", "(a-b)", 2, -1, -1},
    {drill::ParenthesizeIfNegative, "minus", "(-2)", "((-2))", 2, -1, -1},
    {drill::ParenthesizeIfNegative, "minus", "3", "3", 0, -1, -1},
    {drill::ParenthesizeIfNegative, "minus", "", "", 0, -1, -1},
    {drill::ParenthesizeIfNegative, "minus", "－2"_sj, "－2"_sj, 0, -1, -1},
};

TEST(SignRewriting, RemovesBracketsAndSignsByteByByteAndBracketsAnyMinus) {
  FigureFixture f;
  for (const Rewrite& r : kRewrites) {
    SCOPED_TRACE(testing::Message() << r.name << " '" << scr::ToUtf8(r.in) << "'");
    f.d.TA1 = f.d.TA2 = f.d.TA3 = -1;
    f.d.A_s = r.in;
    r.routine(f.d);
    EXPECT_EQ(f.d.A_s, r.out);
    EXPECT_EQ(f.d.TA1, r.ta1);
    EXPECT_EQ(f.d.TA2, r.ta2);
    EXPECT_EQ(f.d.TA3, r.ta3);
    EXPECT_TRUE(f.trace.empty());
  }
}

TEST(SignRewriting, FlipLeadingSignSwapsTheSignOrPutsAMinusBeforeTheTerm) {
  const std::pair<std::string, std::string> cases[] = {
      {"-3", "+3"},   {"+3", "-3"},  {"-", "+"}, {"3", "-3"}, {"", ""},
      {"-分数"_sj, "+分数"_sj},  // two-byte characters after the sign stay whole
      {"－3"_sj, "-－3"_sj},     // a full-width minus is no sign
  };
  FigureFixture f;
  for (const auto& [in, out] : cases) {
    f.d.A_s = in;
    drill::FlipLeadingSign(f.d);
    EXPECT_EQ(f.d.A_s, out) << scr::ToUtf8(in);
    EXPECT_EQ(f.d.LE, scr::KLEN(in)) << scr::ToUtf8(in);
  }
}

}  // namespace
