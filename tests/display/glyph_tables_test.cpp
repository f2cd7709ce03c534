// Display characters of typed one-byte characters.
#include <gtest/gtest.h>

#include "tests/display/display_support.h"

namespace {

using displaytest::DisplayFixture;

// Each case reuses one fixture and checks B_s after ToFullWidth rewrites it in place. A character
// in neither table comes back unchanged. So does an already full-width character, a marker such as
// "^" or "ﾜ", or the empty string. The full-width "√" stays as it is, while "!" becomes it.
TEST(ToFullWidth, TranslatesKeysOfBothTables) {
  DisplayFixture f;
  struct Case {
    const char* in;
    const char* out;
  } const cases[] = {
      {"A", "Α"},  {"x", "χ"},  {"X", "Ｘ"}, {"y", "ｙ"}, {"Y", "Ｙ"}, {"B", "Ｂ"}, {"W", "Ｗ"},
      {"Z", "Ｚ"}, {"a", "ａ"}, {"w", "ｗ"}, {"z", "ｚ"}, {"0", "０"}, {"9", "９"}, {"ﾀ", "―"},
      {"~", "△"}, {"!", "√"}, {".", "．"}, {"@", "±"}, {"[", "≦"}, {"]", "≧"}, {"&", "π"},
      {"%", "°"},  {"'", "∠"}, {"$", "≡"}, {"?", "∽"}, {"*", "×"}, {"/", "÷"}, {"+", "＋"},
      {"-", "－"}, {"=", "＝"}, {"(", "（"}, {")", "）"}, {"<", "＜"}, {">", "＞"}, {",", "，"},
      {":", "："}, {" ", "　"},
      // Neither table: back unchanged.
      {"\\", "\\"}, {"#", "#"}, {"^", "^"}, {"_", "_"}, {";", ";"}, {"ﾍ", "ﾍ"}, {"ﾜ", "ﾜ"},
      {"３", "３"}, {"√", "√"}, {"", ""},
  };
  for (const auto& c : cases) {
    f.d.B_s = scr::ToCp932(c.in);
    drill::ToFullWidth(f.d);
    EXPECT_EQ(scr::ToUtf8(f.d.B_s), c.out) << "'" << c.in << "'";
  }
}

// Compares the bytes themselves rather than the UTF-8 form, so each result is pinned to one CP932
// code and not only to a character that looks the same after conversion.
TEST(ToFullWidth, ExactBytesOfTheLookAlikes) {
  DisplayFixture f;
  struct Case {
    const char* in;
    std::string bytes;
  } const cases[] = {
      {"A", "\x83\x9F"}, {"x", "\x83\xD4"}, {"X", "\x82\x77"}, {"y", "\x82\x99"},
      {"ﾀ", "\x81\x5C"}, {".", "\x81\x44"}, {"-", "\x81\x7C"},
  };
  for (const auto& c : cases) {
    f.d.B_s = scr::ToCp932(c.in);
    drill::ToFullWidth(f.d);
    EXPECT_EQ(f.d.B_s, c.bytes) << c.in;
  }
}

// N1 and N are the look-up positions ToFullWidth leaves: "A" leaves N1 4 and N 0, and "x" leaves N
// 34 and N1 0. Since the fixture is reused, the later zeros show that each call resets both
// positions, not only the one it matched.
TEST(ToFullWidth, LeavesLookUpPositions) {
  DisplayFixture f;
  f.d.B_s = "A";
  drill::ToFullWidth(f.d);
  EXPECT_EQ(f.d.N1, 4);
  EXPECT_EQ(f.d.N, 0);  // the Greek alpha is two bytes and matches nothing further
  f.d.B_s = "x";
  drill::ToFullWidth(f.d);
  EXPECT_EQ(f.d.N1, 0);
  EXPECT_EQ(f.d.N, 34);
  f.d.B_s = scr::ToCp932("３");
  drill::ToFullWidth(f.d);
  EXPECT_EQ(f.d.N1, 0);
  EXPECT_EQ(f.d.N, 0);
}

}  // namespace
