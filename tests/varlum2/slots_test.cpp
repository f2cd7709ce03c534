// The varlum2 slot table: every problem's entries in its slot (the empty slots after the last
// are checked for every program in tests/problem/slot_tables_test.cpp).
#include <gtest/gtest.h>

#include "problems/varlum2/problems.h"
#include "problems/varlum2/program.h"

namespace {

TEST(Varlum2Slots, ProblemsInTheirSlots) {
  const auto& slots = *varlum2::Program().slots;
  EXPECT_EQ(slots.slot[1].start, varlum2::Problem01);
  EXPECT_EQ(slots.slot[7].hint, varlum2::Problem07Hint);
  EXPECT_EQ(slots.slot[11].answer, varlum2::Problem11Answer);
  EXPECT_EQ(slots.slot[17].step, varlum2::Problem17Step);
  EXPECT_EQ(slots.slot[9].step, nullptr) << "the substitution comes with the worked answer";
  EXPECT_EQ(varlum2::Program().saigo(), 17);
}

}  // namespace
