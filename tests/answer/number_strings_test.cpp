// Number strings: the texts of T() and F(), and the digit-to-letter table.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/answer/answer.h"
#include "tests/support/drill_fixture.h"

namespace {

using drilltest::DrillFixture;

// Two slots are set beyond the first few: 20 holds a value left from an earlier problem and 40 is
// the highest slot checked. Both come back as their own text, and unset slot 39 reads "0".
// Negative and fractional values keep their sign and point but gain no blanks.
TEST(NumberStringsTest, EveryNumberBecomesTextWithoutBlanks) {
  DrillFixture f;
  f.d.T_a(20) = 5;  // left over from an earlier problem
  f.d.T_a(0) = 7;
  f.d.T_a(1) = -12;
  f.d.T_a(2) = 0;
  f.d.T_a(3) = 0.35f;
  f.d.T_a(4) = -2.5f;
  f.d.T_a(40) = 123;
  // These letters must not survive: every F_sa slot from 0 through 40 is expected to read "0"
  // afterwards.
  for (int i : {0, 7, 40}) f.d.F_sa(i) = "a";  // letters the earlier problem stored
  drill::NumbersToStrings(f.d);
  const std::vector<std::pair<int, std::string>> expected = {
      {0, "7"}, {1, "-12"}, {2, "0"}, {3, "0.35"}, {4, "-2.5"}, {20, "5"}, {39, "0"}, {40, "123"}};
  for (const auto& [i, text] : expected) EXPECT_EQ(f.d.T_sa(i), text) << i;
  for (int i = 0; i <= 40; ++i) EXPECT_EQ(f.d.F_sa(i), "0") << i;
  // A_s is left as "S", the same letter the table below gives for "0".
  EXPECT_EQ(f.d.A_s, "S");
}

// Each digit maps to one letter. The sign in "-3" and the point in "2.5" each become "S", blanks
// are dropped, and an empty string gives a single "S".
TEST(NumberStringsTest, DigitsToLettersTable) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"0", "S"},   {"6", "U"},        {"7", "I"},  {"12", "QW"},
      {"-3", "SE"}, {"", "S"},         {" 1 2 ", "QW"},
      {"1234567890", "QWERTUIOPS"},    {"2.5", "WST"},
  };
  for (const auto& [in, out] : cases) {
    DrillFixture f;
    f.d.A_s = in;
    drill::DigitsToLetters(f.d);
    EXPECT_EQ(f.d.A_s, out) << '"' << in << '"';
  }
}

}  // namespace
