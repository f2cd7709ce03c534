// Fraction reduction, its arithmetic, and the fraction sum.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "framework/display/minus_zero.h"
#include "framework/display/reduction_math.h"
#include "tests/display/display_support.h"

namespace {

using displaytest::DisplayFixture;

// The display routines store their texts in cp932, so each one is converted to UTF-8 before it is
// compared with the UTF-8 literals in the tables.
std::string U(const std::string& cp932) { return scr::ToUtf8(cp932); }

// YAK, as the table shows it, is 0 for a zero denominator, 1 when the result is a whole number, 2
// when reduction or moving the sign changes the fraction, and 3 when it is already in lowest terms
// with a positive denominator. In that last case A3 has no "=" part. For example, 35/100 has a
// common factor of 5 and gives 7/20 with YAK 2, while 31/100 stays as it is with YAK 3.
TEST(ReduceFraction, BuildsDisplayAndTypedTexts) {
  struct Case {
    float ds, db;
    float yak, ds_out, db_out;
    const char *a1, *a2, *a21, *a3, *a31, *tkai1, *tkai2;
  } const cases[] = {
      {6, 8, 2, 3, 4, "ﾀ6/8ﾀ", "ﾀ3/4ﾀ", "+ﾀ3/4ﾀ", "ﾀ6/8ﾀ=ﾀ3/4ﾀ", "+ﾀ6/8ﾀ=+ﾀ3/4ﾀ", "3/4", "+3/4"},
      {-6, 8, 2, -3, 4, "ﾀ-6/8ﾀ", "-ﾀ3/4ﾀ", "-ﾀ3/4ﾀ", "ﾀ-6/8ﾀ=-ﾀ3/4ﾀ", "ﾀ-6/8ﾀ=-ﾀ3/4ﾀ", "-3/4", "-3/4"},
      {3, 4, 3, 3, 4, "ﾀ3/4ﾀ", "ﾀ3/4ﾀ", "+ﾀ3/4ﾀ", "ﾀ3/4ﾀ", "+ﾀ3/4ﾀ", "3/4", "+3/4"},
      {-3, 4, 2, -3, 4, "ﾀ-3/4ﾀ", "-ﾀ3/4ﾀ", "-ﾀ3/4ﾀ", "ﾀ-3/4ﾀ=-ﾀ3/4ﾀ", "ﾀ-3/4ﾀ=-ﾀ3/4ﾀ", "-3/4", "-3/4"},
      {3, -4, 2, -3, 4, "ﾀ3/-4ﾀ", "-ﾀ3/4ﾀ", "-ﾀ3/4ﾀ", "ﾀ3/-4ﾀ=-ﾀ3/4ﾀ", "ﾀ3/-4ﾀ=-ﾀ3/4ﾀ", "-3/4", "-3/4"},
      {-3, -4, 2, 3, 4, "ﾀ-3/-4ﾀ", "ﾀ3/4ﾀ", "+ﾀ3/4ﾀ", "ﾀ-3/-4ﾀ=ﾀ3/4ﾀ", "+ﾀ-3/-4ﾀ=+ﾀ3/4ﾀ", "3/4", "+3/4"},
      {6, 3, 1, 2, 1, "ﾀ6/3ﾀ", "2", "+2", "ﾀ6/3ﾀ=2", "+ﾀ6/3ﾀ=+2", "2", "+2"},
      {-6, 3, 1, -2, 1, "ﾀ-6/3ﾀ", "-2", "-2", "ﾀ-6/3ﾀ=-2", "ﾀ-6/3ﾀ=-2", "-2", "-2"},
      {5, 1, 1, 5, 1, "ﾀ5/1ﾀ", "5", "+5", "ﾀ5/1ﾀ=5", "+ﾀ5/1ﾀ=+5", "5", "+5"},
      {3, -1, 1, -3, 1, "ﾀ3/-1ﾀ", "-3", "-3", "ﾀ3/-1ﾀ=-3", "ﾀ3/-1ﾀ=-3", "-3", "-3"},
      {0, 5, 1, 0, 1, "ﾀ0/5ﾀ", "0", "+0", "ﾀ0/5ﾀ=0", "+ﾀ0/5ﾀ=+0", "0", "+0"},
      {0, -5, 1, 0, 1, "ﾀ0/-5ﾀ", "0", "+0", "ﾀ0/-5ﾀ=0", "+ﾀ0/-5ﾀ=+0", "0", "+0"},
      {35, 100, 2, 7, 20, "ﾀ35/100ﾀ", "ﾀ7/20ﾀ", "+ﾀ7/20ﾀ", "ﾀ35/100ﾀ=ﾀ7/20ﾀ", "+ﾀ35/100ﾀ=+ﾀ7/20ﾀ", "7/20", "+7/20"},
      {31, 100, 3, 31, 100, "ﾀ31/100ﾀ", "ﾀ31/100ﾀ", "+ﾀ31/100ﾀ", "ﾀ31/100ﾀ", "+ﾀ31/100ﾀ", "31/100", "+31/100"},
      // No value: the incoming fraction stands alone, whatever an earlier call left.
      {3, 0, 0, 3, 0, "ﾀ3/0ﾀ", "ﾀ3/0ﾀ", "+ﾀ3/0ﾀ", "ﾀ3/0ﾀ", "+ﾀ3/0ﾀ", "3/0", "+3/0"},
  };
  DisplayFixture f;  // one state for all: every text is rebuilt by every call
  for (const auto& c : cases) {
    f.d.DS = c.ds;
    f.d.DB = c.db;
    drill::ReduceFraction(f.d);
    const std::string label = std::to_string(c.ds) + "/" + std::to_string(c.db);
    EXPECT_EQ(f.d.YAK, c.yak) << label;
    EXPECT_EQ(f.d.DS, c.ds_out) << label;
    EXPECT_EQ(f.d.DB, c.db_out) << label;
    // The DS check above passes for -0 as well, because -0 == 0, so the sign bit is checked on its
    // own. The 0/-5 case is the one where moving the sign to the numerator could leave a negative
    // zero.
    EXPECT_EQ(std::signbit(f.d.DS), c.ds_out < 0) << label;  // never a negative zero
    EXPECT_EQ(U(f.d.A1_s), c.a1) << label;
    EXPECT_EQ(U(f.d.A2_s), c.a2) << label;
    EXPECT_EQ(U(f.d.A21_s), c.a21) << label;
    EXPECT_EQ(U(f.d.A3_s), c.a3) << label;
    EXPECT_EQ(U(f.d.A31_s), c.a31) << label;
    EXPECT_EQ(U(f.d.TKAI1_s), c.tkai1) << label;
    EXPECT_EQ(U(f.d.TKAI2_s), c.tkai2) << label;
    // A_s ends up equal to the signed typed form, so here it reads "+3/4" or "-3/4".
    EXPECT_EQ(f.d.A_s, f.d.TKAI2_s) << label;
  }
}

// The input 3/-6 is kept in DS1/DB1 and as text in DS1_s/DA1_s. DS_s/DB_s hold the reduced
// magnitudes 1 and 2. X3/X4 are the gcd and lcm of the magnitudes, 3 and 6.
TEST(ReduceFraction, KeepsIncomingValuesAndSign) {
  DisplayFixture f;
  f.d.DS = 3;
  f.d.DB = -6;
  drill::ReduceFraction(f.d);
  EXPECT_EQ(f.d.DS1, 3);
  EXPECT_EQ(f.d.DB1, -6);
  EXPECT_EQ(f.d.YAK1, -1);
  EXPECT_EQ(U(f.d.DS1_s), "3");
  EXPECT_EQ(U(f.d.DA1_s), "-6");
  EXPECT_EQ(U(f.d.DS_s), "1");
  EXPECT_EQ(U(f.d.DB_s), "2");
  EXPECT_EQ(f.d.FDS1_s, "");
  EXPECT_EQ(f.d.X3, 3);
  EXPECT_EQ(f.d.X4, 6);
}

// X3 receives the gcd and X4 the lcm, while DS/DB must come back unchanged. A zero operand gives
// the other operand as gcd and 0 as lcm. Negative operands work on magnitudes, and fractional ones
// still finish: for 1.5 and 0.5 the remainder is 0 after one step, giving gcd 0.5 and lcm 1.5 *
// 0.5 / 0.5 = 1.5.
TEST(GcdLcm, EuclidOnWholeNumbers) {
  struct Case {
    float ds, db, gcd, lcm;
  } const cases[] = {
      {12, 18, 6, 36}, {0, 5, 5, 0}, {5, 0, 5, 0}, {7, 7, 7, 7}, {35, 100, 5, 700},
      {1, 100, 1, 100},
      // Outside what reduction passes: still ends, on magnitudes.
      {0, 0, 0, 0},    {-12, 18, 6, 36}, {12, -18, 6, 36}, {1.5f, 0.5f, 0.5f, 1.5f},
  };
  // One fixture is reused for every case, so each call must overwrite both X3 and X4.
  DisplayFixture f;
  for (const auto& c : cases) {
    f.d.DS = c.ds;
    f.d.DB = c.db;
    drill::GcdLcm(f.d);
    EXPECT_EQ(f.d.X3, c.gcd) << c.ds << ", " << c.db;
    EXPECT_EQ(f.d.X4, c.lcm) << c.ds << ", " << c.db;
    EXPECT_EQ(f.d.DS, c.ds);
    EXPECT_EQ(f.d.DB, c.db);
  }
}

// Infinite or NaN operands must still let these calls return, and they return 0 for gcd, lcm and
// kind.
TEST(GcdLcm, NonFiniteOperandsEnd) {
  const float inf = std::numeric_limits<float>::infinity();
  const float nan = std::numeric_limits<float>::quiet_NaN();
  EXPECT_EQ(drill::GcdLcmOf(inf, 3).gcd, 0);
  EXPECT_EQ(drill::GcdLcmOf(3, nan).lcm, 0);
  EXPECT_EQ(drill::ReduceOf(3, inf).kind, 0);
}

// NaN is checked apart from the table because NaN never compares equal, even to itself.
TEST(WithoutMinusZero, OnlyANegativeZeroChanges) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  struct Case {
    float in, out;
    bool negative;
  } const cases[] = {
      {-0.0f, 0, false}, {0, 0, false}, {-3, -3, true}, {2.5f, 2.5f, false},
      {-1e-30f, -1e-30f, true},  // tiny but not zero: keeps its sign
  };
  for (const Case& c : cases) {
    const float v = drill::WithoutMinusZero(c.in);
    // EXPECT_EQ treats -0 and 0 as equal, so the separate sign-bit check is what shows that -0.0f
    // became +0.
    EXPECT_EQ(v, c.out) << c.in;
    EXPECT_EQ(std::signbit(v), c.negative) << c.in;
  }
  EXPECT_TRUE(std::isnan(drill::WithoutMinusZero(nan)));
}

// s1/b1 and s2/b2 are the two addends. db is the common denominator, ds1/ds2 are the numerators
// rewritten over it and ds4 is their sum. The five texts are the displayed steps.
struct SumCase {
  float s1, b1, s2, b2;
  float db, ds1, ds2, ds4;
  const char *a1, *a2, *a3, *a4, *a41;
};

// Worked case: 1/4 + -5/6 has lcm 12, so it becomes 3/12 and -10/12 with a sum of -7/12. In A3 the
// second numerator's own "-" stands in place of "+". For -1/-2 + 1/-3, each sign moves up first,
// giving 1/2 and -1/3, and then 3/6 and -2/6.
TEST(AddFractions, BringsBothOverTheLeastCommonDenominator) {
  const SumCase cases[] = {
      {1, 2, 1, 3, 6, 3, 2, 5, "ﾀ3/6ﾀ", "ﾀ2/6ﾀ", "ﾀ3+2/6ﾀ", "ﾀ5/6ﾀ", "+ﾀ5/6ﾀ"},
      {1, 4, -5, 6, 12, 3, -10, -7, "ﾀ3/12ﾀ", "-ﾀ10/12ﾀ", "ﾀ3-10/12ﾀ", "-ﾀ7/12ﾀ", "-ﾀ7/12ﾀ"},
      {1, 6, 1, 3, 6, 1, 2, 3, "ﾀ1/6ﾀ", "ﾀ2/6ﾀ", "ﾀ1+2/6ﾀ", "ﾀ3/6ﾀ", "+ﾀ3/6ﾀ"},
      {1, 1, 2, 3, 3, 3, 2, 5, "ﾀ3/3ﾀ", "ﾀ2/3ﾀ", "ﾀ3+2/3ﾀ", "ﾀ5/3ﾀ", "+ﾀ5/3ﾀ"},
      {2, -3, 1, 6, 6, -4, 1, -3, "-ﾀ4/6ﾀ", "ﾀ1/6ﾀ", "ﾀ-4+1/6ﾀ", "-ﾀ3/6ﾀ", "-ﾀ3/6ﾀ"},
      // Negative denominators always give their sign to the numerator.
      {-1, -2, 1, -3, 6, 3, -2, 1, "ﾀ3/6ﾀ", "-ﾀ2/6ﾀ", "ﾀ3-2/6ﾀ", "ﾀ1/6ﾀ", "+ﾀ1/6ﾀ"},
      // Zero is not negative: a zero sum or addend shows without "-".
      {1, 2, -1, 2, 2, 1, -1, 0, "ﾀ1/2ﾀ", "-ﾀ1/2ﾀ", "ﾀ1-1/2ﾀ", "ﾀ0/2ﾀ", "+ﾀ0/2ﾀ"},
      {0, -3, 1, 3, 3, 0, 1, 1, "ﾀ0/3ﾀ", "ﾀ1/3ﾀ", "ﾀ0+1/3ﾀ", "ﾀ1/3ﾀ", "+ﾀ1/3ﾀ"},
      // A zero denominator has no common multiple: the fractions stay over 0.
      {1, 0, 1, 3, 0, 1, 1, 2, "ﾀ1/0ﾀ", "ﾀ1/0ﾀ", "ﾀ1+1/0ﾀ", "ﾀ2/0ﾀ", "+ﾀ2/0ﾀ"},
      {1, 2, 1, 0, 0, 1, 1, 2, "ﾀ1/0ﾀ", "ﾀ1/0ﾀ", "ﾀ1+1/0ﾀ", "ﾀ2/0ﾀ", "+ﾀ2/0ﾀ"},
  };
  // Each case gets a new fixture, unlike the reduction loop, which shares one.
  for (const SumCase& c : cases) {
    DisplayFixture f;
    f.d.X3 = 0;  // nothing left over from an earlier reduction to divide by
    f.d.DSM1 = c.s1;
    f.d.DBM1 = c.b1;
    f.d.DSM2 = c.s2;
    f.d.DBM2 = c.b2;
    drill::AddFractions(f.d);
    const std::string label = std::to_string(c.s1) + "/" + std::to_string(c.b1) + " + " +
                              std::to_string(c.s2) + "/" + std::to_string(c.b2);
    EXPECT_EQ(f.d.DB, c.db) << label;
    EXPECT_EQ(f.d.DS1, c.ds1) << label;
    EXPECT_EQ(f.d.DS2, c.ds2) << label;
    EXPECT_EQ(f.d.DS4, c.ds4) << label;
    EXPECT_EQ(U(f.d.A1_s), c.a1) << label;
    EXPECT_EQ(U(f.d.A2_s), c.a2) << label;
    EXPECT_EQ(U(f.d.A3_s), c.a3) << label;
    EXPECT_EQ(U(f.d.A4_s), c.a4) << label;
    EXPECT_EQ(U(f.d.A41_s), c.a41) << label;
    // AddFractions rewrites the denominators in place so that they are nonnegative. The numerator
    // takes over any negative sign.
    EXPECT_GE(f.d.DBM1, 0) << label;
    EXPECT_GE(f.d.DBM2, 0) << label;
    EXPECT_FALSE(std::signbit(f.d.DSM1) && f.d.DSM1 == 0) << label;  // 0/-3 leaves no "-0"
  }
}

// In this test, denominators 1 and 3 leave the TKAI texts alone. With denominators 4 and 6 the
// call reduces 4/6 and writes its result into TKAI1_s, replacing whatever was there.
TEST(AddFractions, ReductionOfTheDenominatorsOverwritesAcceptedAnswers) {
  DisplayFixture f;
  f.d.TKAI1_s = "keep";
  f.d.TKAI2_s = "keep";
  f.d.DSM1 = 1, f.d.DBM1 = 1, f.d.DSM2 = 2, f.d.DBM2 = 3;
  drill::AddFractions(f.d);
  EXPECT_EQ(f.d.TKAI1_s, "keep");
  EXPECT_EQ(f.d.TKAI2_s, "keep");
  f.d.DSM1 = 1, f.d.DBM1 = 4, f.d.DSM2 = 1, f.d.DBM2 = 6;
  drill::AddFractions(f.d);
  EXPECT_EQ(f.d.TKAI1_s, "2/3");  // the denominators 4/6 reduced
  // A11_s and A21_s hold the signed forms of the addends after they are rewritten over the common
  // denominator 12.
  EXPECT_EQ(U(f.d.A11_s), "+ﾀ3/12ﾀ");
  EXPECT_EQ(U(f.d.A21_s), "+ﾀ2/12ﾀ");
}

}  // namespace
