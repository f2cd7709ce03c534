// Checked arrays: an index is rounded to the nearest whole number, and one outside the bounds,
// however far, is a runtime error.
#include <gtest/gtest.h>

#include "screen/checked_array.h"

namespace scr {
namespace {

TEST(CheckedArray, IndexesAreRoundedAndHeldToTheBounds) {
  Arr<float> a;
  a.DIM(40);
  a(40) = 7;
  a(0) = 1;
  EXPECT_EQ(a(39.6), 7);
  EXPECT_EQ(a(-0.4), 1);
  for (double far : {41.0, -1.0, 4294967299.0, 1e30, -1e30})
    EXPECT_THROW(a(far), RuntimeError) << far;
}

}  // namespace
}  // namespace scr
