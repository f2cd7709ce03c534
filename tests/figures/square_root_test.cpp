// The square-root simplifier: the coefficient, what stays under the root, and the expression
// strings ("!" opens a root, "ﾝ" closes it).
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "screen/cp932.h"
#include "screen/errors.h"
#include "tests/figures/figure_fixture.h"

namespace {

using figuretest::FigureFixture;

struct Root {
  float in, r1a, left;
  const char *r1a_s, *r1a1_s, *rab, *rabm, *r1b;
};

// R1A1$ keeps the blank of the number text; the other four lose it.
const Root kRoots[] = {
    {1, 1, 1, "1", "", "1ﾝ", "", "ﾝ"},
    {4, 2, 1, "2", "", "2ﾝ", "!4ﾝ=", "ﾝ"},
    {8, 2, 2, "2", "! 2", "2!2ﾝ", "!8ﾝ=", "!2ﾝ"},
    {7, 1, 7, "", "! 7", "!7ﾝ", "", "!7ﾝ"},
    {50, 5, 2, "5", "! 2", "5!2ﾝ", "!50ﾝ=", "!2ﾝ"},
    {72, 6, 2, "6", "! 2", "6!2ﾝ", "!72ﾝ=", "!2ﾝ"},  // 72 -> 18 by 2, then 18 -> 2 by 3
    {10201, 1, 10201, "", "! 10201", "!10201ﾝ", "", "!10201ﾝ"},  // 101^2: trials stop at 100
    // The largest single below 2^31, 2^7 * 3^2 * 5 * 7 * 13 * 17 * 241.
    {2147483520.0f, 24, 3728270, "24", "! 3728270", "24!3728270ﾝ", "!2.147484E+09ﾝ=", "!3728270ﾝ"},
    // Outside 1 to 2147483647 nothing is taken out: 0, which every square divides, included.
    {0, 1, 0, "", "! 0", "!0ﾝ", "", "!0ﾝ"},
    {0.5f, 1, 0.5f, "", "! 0.5", "!0.5ﾝ", "", "!0.5ﾝ"},
    {3e9f, 1, 3e9f, "", "! 3E+09", "!3E+09ﾝ", "", "!3E+09ﾝ"},
    // 2147483647 is stored as 2^31, one past the 32-bit range: left whole as well.
    {2147483647.0f, 1, 2147483648.0f, "", "! 2.147484E+09", "!2.147484E+09ﾝ", "", "!2.147484E+09ﾝ"},
};

TEST(SquareRoot, TakesOutEverySquareFactorUpTo100Squared) {
  FigureFixture f;
  for (const Root& r : kRoots) {
    SCOPED_TRACE(testing::Message() << "R1B " << r.in);
    f.d.R1B = r.in;
    drill::SimplifySquareRoot(f.d);
    EXPECT_EQ(f.d.R1A, r.r1a);
    EXPECT_EQ(f.d.R1B, r.left);
    EXPECT_EQ(f.d.R1B1, r.in);
    EXPECT_EQ(f.d.R1I, 101);
    EXPECT_EQ(f.d.R1A_s, r.r1a_s);
    EXPECT_EQ(f.d.R1A1_s, r.r1a1_s);
    EXPECT_EQ(scr::ToUtf8(f.d.RAB_s), r.rab);
    EXPECT_EQ(scr::ToUtf8(f.d.RABM_s), r.rabm);
    EXPECT_EQ(scr::ToUtf8(f.d.R1B_s), r.r1b);
    EXPECT_EQ(f.d.A_s, f.d.R1B_s);
  }
}

// A NaN passes the range test but not the whole-number conversion: the error screen, never
// a wrapped remainder.
TEST(SquareRoot, ANumberWithoutValueIsARuntimeError) {
  FigureFixture f;
  f.d.R1B = std::nanf("");
  EXPECT_THROW(drill::SimplifySquareRoot(f.d), scr::RuntimeError);
}

}  // namespace
