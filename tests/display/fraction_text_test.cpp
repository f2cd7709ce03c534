// The texts of a fraction: the stacked notation and the display text of a reduced value.
#include <gtest/gtest.h>

#include "framework/display/fraction_text.h"
#include "tests/display/display_support.h"

namespace {

using displaytest::DisplayFixture;

TEST(StackedFraction, PartsGoBetweenTheMarkersAsTheyAre) {
  struct Case {
    const char *numerator, *denominator, *expected;
  } const cases[] = {
      {"1", "2", "ﾀ1/2ﾀ"},
      {"3a-7", "11", "ﾀ3a-7/11ﾀ"},
      {"-4+1", "6", "ﾀ-4+1/6ﾀ"},  // a sum or a sign stays inside
      {"x^2", "!3ﾝ", "ﾀx^2/!3ﾝﾀ"},    // notation inside a part is left alone
      {"", "5", "ﾀ/5ﾀ"},
  };
  for (const Case& c : cases) {
    const std::string text =
        drill::StackedFraction(scr::ToCp932(c.numerator), scr::ToCp932(c.denominator));
    EXPECT_EQ(scr::ToUtf8(text), c.expected) << c.numerator << " / " << c.denominator;
  }
  EXPECT_EQ(drill::StackedFraction("1", "2"), "\xC0" "1/2\xC0");  // the one-byte marker
}

TEST(ReducedFractionText, IsTheDisplayTextOfReduceFraction) {
  struct Case {
    float numerator, denominator;
    const char *text, *typed;
  } const cases[] = {
      {3, 2, "ﾀ3/2ﾀ", "3/2"},     {-3, 7, "-ﾀ3/7ﾀ", "-3/7"}, {6, -8, "-ﾀ3/4ﾀ", "-3/4"},
      {35, 100, "ﾀ7/20ﾀ", "7/20"}, {-6, 3, "-2", "-2"},
  };
  DisplayFixture f;
  for (const Case& c : cases) {
    const std::string text = drill::ReducedFractionText(f.d, c.numerator, c.denominator);
    EXPECT_EQ(scr::ToUtf8(text), c.text) << c.numerator << "/" << c.denominator;
    EXPECT_EQ(text, f.d.A2_s);
    EXPECT_EQ(f.d.DS1, c.numerator);  // what ReduceFraction leaves for the callers to read
    EXPECT_EQ(f.d.DB1, c.denominator);
    EXPECT_EQ(scr::ToUtf8(f.d.TKAI1_s), c.typed);
  }
}

}  // namespace
