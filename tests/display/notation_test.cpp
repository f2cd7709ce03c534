// Typed forms: markers and blanks removed, two-byte characters kept whole.
#include <gtest/gtest.h>

#include "tests/display/display_support.h"

namespace {

using displaytest::DisplayFixture;

// Loads the text into A_s as CP932, runs a routine that edits A_s in place, and returns the result
// as UTF-8.
std::string Strip(DisplayFixture& f, void (*routine)(drill::Drill&), const std::string& utf8) {
  f.d.A_s = scr::ToCp932(utf8);
  routine(f.d);
  return scr::ToUtf8(f.d.A_s);
}

struct Case {
  const char* in;
  const char* out;
};

// "ﾀ", "^", "ﾝ" and "ﾜ" go, while "/", "!", "#" and blanks stay. The second check runs the routine
// on its own output, which must come back unchanged.
TEST(StripMarkup, RemovesLayoutMarkersOnly) {
  DisplayFixture f;
  const Case cases[] = {
      {"ﾀ3/4ﾀ", "3/4"},       {"-ﾀ3/4ﾀ", "-3/4"},  {"a^2", "a2"},        {"!2ﾝ", "!2"},
      {"!3ﾝ/2", "!3/2"},      {"ﾜa", "a"},         {"^^", ""},           {"ﾀﾀ", ""},
      {"", ""},               {"#a b!", "#a b!"},  {"a^2bx", "a2bx"},    {"2ﾀ1/3ﾀ", "21/3"},
      {"+ﾀ1/2ﾀ", "+1/2"},     {"ﾀ1/2ﾀa", "1/2a"},
      // Two-byte characters whose second byte equals a marker's stay whole.
      {"実ま貨安含", "実ま貨安含"}, {"実ﾀ1/2ﾀ^2／", "実1/22／"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Strip(f, drill::StripMarkup, c.in), c.out) << c.in;
    EXPECT_EQ(Strip(f, drill::StripMarkup, c.out), c.out) << "twice: " << c.in;
  }
}

// Leading, trailing and repeated end marks all go; "^" and "ﾀ" are left.
TEST(StripEndMarks, RemovesOnlyEndMarks) {
  DisplayFixture f;
  const Case cases[] = {{"ﾝaﾝ/3ﾝﾝ", "a/3"}, {"ﾝﾝ", ""}, {"a^2ﾀ", "a^2ﾀ"}, {"貨ﾝ", "貨"}, {"", ""}};
  for (const Case& c : cases) EXPECT_EQ(Strip(f, drill::StripEndMarks, c.in), c.out) << c.in;
}

// In the last case a two-byte character before the caret stays whole, and the end mark after it is
// kept.
TEST(StripCaret, RemovesOnlyCarets) {
  DisplayFixture f;
  const Case cases[] = {{"a^2+b^3", "a2+b3"}, {"ab", "ab"}, {"", ""}, {"／^2ﾝ", "／2ﾝ"}};
  for (const Case& c : cases) EXPECT_EQ(Strip(f, drill::StripCaret, c.in), c.out) << c.in;
}

// The full-width blank is kept, and text of only one-byte blanks becomes empty.
TEST(RemoveSpaces, RemovesHalfWidthBlanksOnly) {
  DisplayFixture f;
  const Case cases[] = {{" 7", "7"}, {" a b ", "ab"}, {"　x", "　x"}, {"   ", ""}, {"", ""}};
  for (const Case& c : cases) EXPECT_EQ(Strip(f, drill::RemoveSpaces, c.in), c.out) << c.in;
}

}  // namespace
