// The error screen: one message on a cleared screen until the window is closed.
#include <gtest/gtest.h>

#include <string>

#include "framework/answer/answer.h"
#include "framework/state/entry.h"
#include "screen/errors.h"
#include "tests/support/drill_fixture.h"

namespace {

using drilltest::DrillFixture;

const char* kMessage = "TEXT\t288\t432\t1\t1\t13\tエラーが発生しました。マウスで×をクリックして下さい。";

TEST(ErrorScreenTest, ShowsOnlyTheMessageAndIgnoresKeysUntilClosed) {
  DrillFixture f;
  f.screen.LINE(0, 0, 1439, 899, 4, 2);
  f.screen.LOCATE(2, 3);
  f.screen.PRINT("abc");
  f.screen.AddKeys("12{Enter}{Space}{BS}3{Close}");
  f.TakeTrace();
  EXPECT_THROW(drill::ShowErrorAndHalt(f.d), scr::WindowClosed);
  auto trace = f.TakeTrace();
  ASSERT_GE(trace.size(), 2u);
  EXPECT_EQ(trace[0], "CLS");
  EXPECT_EQ(trace[1], kMessage);
  // The keys change nothing: no drawing follows the message.
  for (size_t i = 2; i < trace.size(); ++i) EXPECT_EQ(trace[i].rfind("KEY\t", 0), 0u) << trace[i];
  EXPECT_EQ(f.screen.PixelColour(10, 10), 0);
  EXPECT_EQ(f.screen.PixelColour(1400, 880), 0);
  EXPECT_EQ(f.screen.TextAt(2, 3), "");
}

TEST(ErrorScreenTest, WaitsWithoutEndWhileTheWindowStaysOpen) {
  DrillFixture f;
  f.screen.SetIdlePollLimit(200);
  EXPECT_THROW(drill::ShowErrorAndHalt(f.d), scr::ScriptExhausted);
}

}  // namespace
