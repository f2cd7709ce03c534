// The varlum2 slot table: every problem's entries in its slot, empty stubs after the last.
#include <gtest/gtest.h>

#include "framework/shell/shell.h"
#include "problems/varlum2/problems.h"
#include "tests/varlum2/varlum2_fixture.h"

namespace {

using varlum2test::Varlum2Fixture;

TEST(Varlum2Slots, ProblemsInTheirSlotsAndEmptyStubsAfterThem) {
  const auto& slots = *varlum2::Program().slots;
  EXPECT_EQ(slots.slot[1].start, varlum2::Problem01);
  EXPECT_EQ(slots.slot[7].hint, varlum2::Problem07Hint);
  EXPECT_EQ(slots.slot[11].answer, varlum2::Problem11Answer);
  EXPECT_EQ(slots.slot[17].step, varlum2::Problem17Step);
  for (int k = 1; k <= 24; ++k) {
    EXPECT_NE(slots.slot[k].start, nullptr) << k;
    EXPECT_NE(slots.slot[k].step, nullptr) << k;
  }
  for (int k = 18; k <= 23; ++k) {
    Varlum2Fixture f;
    f.d.FMIRU = 1;
    EXPECT_EQ(slots.slot[k].start(f.d).entry, drill::TitleMenu) << k;
    EXPECT_EQ(f.d.IM, k);
    EXPECT_EQ(f.d.CCC1, 7);
    slots.slot[k].hint(f.d);
    slots.slot[k].answer(f.d);
    EXPECT_TRUE(f.trace.empty()) << "slot " << k << " draws nothing";
  }
  EXPECT_EQ(varlum2::Program().saigo(), 17);
}

}  // namespace
