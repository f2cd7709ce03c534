// Numbers to text and back, and the checked arithmetic.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "screen/errors.h"
#include "screen/numtext.h"

namespace scr {
namespace {

// Each case prints a float with STR4_s, which puts a blank where the minus sign would go and keeps
// at most 7 significant digits. Plain notation holds up to 7 integer digits and down to 0.0001.
// Beyond that it uses E notation with a signed two-digit exponent. For example, 12345678 has 8
// digits, so it rounds to 1.234568 and becomes " 1.234568E+07", while 9999999 still fits. Negative
// zero prints as " 0".
TEST(NumberText, Str4GivesSevenSignificantDigitsWithASignPlace) {
  struct Case {
    float v;
    const char* want;
  };
  const Case cases[] = {
      {7, " 7"},
      {0, " 0"},
      {-0.0f, " 0"},
      {-12, "-12"},
      {100, " 100"},
      {0.35f, " 0.35"},
      {-2.5f, "-2.5"},
      {1.0f / 3, " 0.3333333"},
      {-2.0f / 3, "-0.6666667"},
      {1234567, " 1234567"},
      {9999999, " 9999999"},
      {12345678, " 1.234568E+07"},
      {1e9f, " 1E+09"},
      {-1e9f, "-1E+09"},
      {0.0001f, " 0.0001"},
      {0.00001f, " 1E-05"},
      {2.5e-7f, " 2.5E-07"},
      {FLT_MAX, " 3.402823E+38"},
      {std::numeric_limits<float>::infinity(), " INF"},
  };
  // Streaming the expected text names the failing case in the message.
  for (const auto& c : cases) EXPECT_EQ(STR4_s(c.v), c.want) << c.want;
}

// The layout is the same as STR4_s but with 16 significant digits. 0.1 + 0.2 is
// 0.30000000000000004 as a double, and rounding to 16 digits gives 0.3. 1e16 needs 17 digits, so
// it switches to E notation.
TEST(NumberText, Str8GivesSixteenSignificantDigits) {
  struct Case {
    double v;
    const char* want;
  };
  const Case cases[] = {
      {7, " 7"},
      {-0.0, " 0"},
      {-10, "-10"},
      {1.0 / 3, " 0.3333333333333333"},
      {0.1 + 0.2, " 0.3"},
      {-2.5, "-2.5"},
      {123456789012, " 123456789012"},
      {1e16, " 1E+16"},
      {2.5e-7, " 2.5E-07"},
      // A float handed over shows its binary value: whole numbers stay exact, 0.1f does not.
      {12345678.0f, " 12345678"},
      {0.1f, " 0.1000000014901161"},
  };
  for (const auto& c : cases) EXPECT_EQ(STR8_s(c.v), c.want) << c.want;
}

// VAL reads the longest leading number: optional blanks, one sign, digits with an optional point,
// and an exponent only when digits follow it ("2e+" stops at 2). A text that starts with anything
// else gives 0, including hex prefixes, inf, nan and a non-ASCII byte. Too large a magnitude
// clamps to ±FLT_MAX and too small gives 0. 16777217 is 2^24 + 1, which a float cannot hold, so it
// reads as 16777216.
TEST(NumberText, ValReadsTheNumberATextStartsWith) {
  struct Case {
    const char* text;
    float want;
  };
  const Case cases[] = {
      {"", 0},
      {"abc", 0},
      {" 16", 16},
      {"   16", 16},
      {"3.4", 3.4f},
      {"5\x7F", 5},
      {"-3", -3},
      {"+7", 7},
      {" -2.5x", -2.5f},
      {"12abc", 12},
      {"1,2", 1},
      {"3 4", 3},
      {".5", 0.5f},
      {"-.5", -0.5f},
      {"5.", 5},
      {".", 0},
      {"-", 0},
      {"- 3", 0},
      {"--3", 0},
      {"1e2", 100},
      {"1E+2", 100},
      {"2.5e-1", 0.25f},
      {"2e", 2},
      {"2e+", 2},
      {"2ex", 2},
      {"0x10", 0},
      {"&H10", 0},
      {"inf", 0},
      {"nan", 0},
      {"\xC0" "3", 0},
      {"1e99", FLT_MAX},
      {"-1e99", -FLT_MAX},
      {"99999999999999999999999999999999999999999", FLT_MAX},
      {"1e99999999999999999999", FLT_MAX},
      {"1e-99", 0},
      {"0.0000e99999", 0},
      {"16777217", 16777216},
  };
  // The quotes make empty and blank-led texts visible in the failure message.
  for (const auto& c : cases) EXPECT_EQ(VAL(c.text), c.want) << '"' << c.text << '"';
  // A negative zero result comes back as +0, both when typed as "-0" and when it comes from an
  // underflow.
  EXPECT_FALSE(std::signbit(VAL("-0")));
  EXPECT_FALSE(std::signbit(VAL("-1e-99")));
}

// Texts of up to 7 significant digits survive VAL followed by STR4_s. The expected text is the
// input with a leading blank added for the sign place when it is not negative.
TEST(NumberText, Str4OfValGivesTheTypedNumberBack) {
  for (const char* text : {"0.35", "-2.5", "16", "0.3333333", "-1E+09", "2.5E-07"})
    EXPECT_EQ(STR4_s(VAL(text)), (text[0] == '-' ? "" : " ") + std::string(text));
}

// INT rounds toward negative infinity, not toward zero, so -0.001 gives -1 and -2.5 gives -3.
TEST(Arithmetic, IntIsTheFloor) {
  const std::pair<float, float> cases[] = {{2.5f, 2}, {-2.5f, -3}, {-3, -3}, {0.999f, 0}, {-0.001f, -1}};
  for (const auto& [v, want] : cases) EXPECT_EQ(INT(v), want) << v;
}

// ToInt32 rounds halves away from zero (2.5 to 3, -2.5 to -3). It throws RuntimeError for
// infinities, NaN and anything outside int32. 2147483648 is 2^31, one past INT32_MAX, and
// -2147483904 is the next float below INT32_MIN, since floats there are 256 apart.
TEST(Arithmetic, ToInt32RoundsAndRefusesWhatDoesNotFit) {
  const std::pair<float, int32_t> cases[] = {
      {72, 72}, {-72, -72}, {2.5f, 3}, {-2.5f, -3}, {2.4f, 2}, {-2147483648.0f, INT32_MIN},
      {2147483520.0f, 2147483520},  // the largest single below 2^31
  };
  for (const auto& [v, want] : cases) EXPECT_EQ(ToInt32(v), want) << v;
  const float inf = std::numeric_limits<float>::infinity();
  for (float v : {2147483648.0f, -2147483904.0f, 1e30f, inf, -inf, std::nanf("")})
    EXPECT_THROW(ToInt32(v), RuntimeError) << v;
}

// Exact results are compared with EXPECT_EQ. 10^39 is larger than FLT_MAX (about 3.4E+38), so that
// POWER call counts as overflow and throws. A fractional power of a negative base and zero to a
// negative power also throw.
TEST(Arithmetic, PowerRootAndAnglesAreChecked) {
  EXPECT_EQ(POWER(2, 10), 1024);
  EXPECT_EQ(POWER(2, -1), 0.5f);
  EXPECT_EQ(POWER(4, 0.5f), 2);
  EXPECT_EQ(POWER(-2, 3), -8);
  // ATN(1) * 4 is pi to float precision, and EXPECT_FLOAT_EQ allows a few units in the last place.
  EXPECT_FLOAT_EQ(ATN(1) * 4, 3.14159265f);
  EXPECT_EQ(ATN(0), 0);
  EXPECT_EQ(SQR(2.25f), 1.5f);
  EXPECT_EQ(SQR(0), 0);
  EXPECT_EQ(SIN(0), 0);
  EXPECT_EQ(COS(0), 1);
  EXPECT_FLOAT_EQ(SIN(ATN(1) * 2), 1);
  EXPECT_NEAR(COS(ATN(1) * 4), -1, 1e-7);
  // Each entry pairs a label with a call, so a call that fails to throw is named.
  const std::vector<std::pair<const char*, std::function<void()>>> faults = {
      {"cube root of a negative", [] { POWER(-8, 1.0f / 3); }},
      {"zero to a negative power", [] { POWER(0, -1); }},
      {"overflow", [] { POWER(10, 39); }},
      {"ATN of NaN", [] { ATN(std::nanf("")); }},
      {"root of a negative", [] { SQR(-1); }},
      {"SIN of infinity", [] { SIN(std::numeric_limits<float>::infinity()); }},
      {"COS of infinity", [] { COS(-std::numeric_limits<float>::infinity()); }},
      {"SQR of NaN", [] { SQR(std::nanf("")); }},
  };
  for (const auto& [call, run] : faults) EXPECT_THROW(run(), RuntimeError) << call;
}

// CALC_CHECK returns any finite value unchanged, even -FLT_MAX, and throws on infinity or NaN.
// DIV0_CHECK accepts any nonzero divisor, however tiny, and throws on either signed zero and on
// NaN.
TEST(Arithmetic, ChecksPassGoodValuesAndStopFaults) {
  EXPECT_EQ(CALC_CHECK(1.5f), 1.5f);
  EXPECT_EQ(CALC_CHECK(-FLT_MAX), -FLT_MAX);
  EXPECT_EQ(DIV0_CHECK(4), 4);
  EXPECT_EQ(DIV0_CHECK(-1e-30f), -1e-30f);
  const float inf = std::numeric_limits<float>::infinity();
  for (float v : {inf, -inf, std::nanf("")}) EXPECT_THROW(CALC_CHECK(v), RuntimeError) << v;
  for (float v : {0.0f, -0.0f, std::nanf("")}) EXPECT_THROW(DIV0_CHECK(v), RuntimeError) << v;
}

}  // namespace
}  // namespace scr
