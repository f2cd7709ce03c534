// The Space and Enter prompts: what they draw, which key ends them, what they leave.
#include <gtest/gtest.h>

#include <string>

#include "framework/answer/answer.h"
#include "screen/errors.h"
#include "tests/support/function_keys.h"
#include "tests/support/drill_fixture.h"

namespace {

using drilltest::DrillFixture;

struct PromptFixture : DrillFixture {
  PromptFixture() {
    drilltest::AssignFunctionKeys(screen);
    screen.SetIdlePollLimit(50);
  }
};

// Digits, letters, control keys and every function key: neither Space nor Enter.
const std::string kOtherKeys = "5a{BS}{Del}{Ctrl-L}{F1}{F2}{F3}{F4}{F5}{F6}{F7}{F8}{F9}{F10}{F11}{F12}";

TEST(PromptTest, SpacePromptDrawsItsBoxAndTextThenErasesThem) {
  PromptFixture f;
  f.screen.AddKeys("{Space}");
  drill::WaitSpaceKey(f.d);
  EXPECT_TRUE(f.Traced("LINE\t568\t621\t736\t648\t13\t2\t2\t0"));
  EXPECT_TRUE(f.Traced("TEXT\t568\t630\t1\t1\t13\tスペース　キーを押す"));
  for (auto [x, y] : {std::pair{568, 621}, {736, 648}, {600, 640}})
    EXPECT_EQ(f.screen.PixelColour(x, y), 0) << x << "," << y;
  EXPECT_EQ(f.d.I_s, "");
}

TEST(PromptTest, OnlySpaceEndsTheSpacePrompt) {
  PromptFixture f;
  f.screen.AddKeys("{Enter}" + kOtherKeys);
  EXPECT_THROW(drill::WaitSpaceKey(f.d), scr::ScriptExhausted);
  EXPECT_EQ(f.screen.PixelColour(568, 621), 13);
  EXPECT_EQ(f.screen.PixelColour(736, 648), 13);
  EXPECT_EQ(f.screen.PixelColour(700, 625), 2);
}

TEST(PromptTest, SpacePromptDropsKeysTypedAfterTheSpace) {
  PromptFixture f;
  f.screen.AddKeys("{Space}12{Enter}");
  drill::WaitSpaceKey(f.d);
  EXPECT_EQ(f.screen.KeysLeft(), 0u);
  EXPECT_EQ(f.d.I_s, "");
  // The blanks printed over the prompt's text cells.
  EXPECT_TRUE(f.Traced("PRINT\t64\t23\t7\t" + std::string(20, ' ')));
}

TEST(PromptTest, EnterPromptShowsTitleAndWaitsForEnterOnly) {
  PromptFixture f;
  f.d.TITLE_s = "Sorvin1";
  f.screen.AddKeys("{Space}" + kOtherKeys + "{Enter}xy");
  drill::WaitEnterKey(f.d);
  EXPECT_TRUE(f.Traced("LINE\t472\t567\t600\t603\t8\t2\t-1\t0"));
  EXPECT_TRUE(f.Traced("LINE\t472\t567\t600\t603\t3\t1\t-1\t0"));
  EXPECT_TRUE(f.Traced("TEXT\t16\t9\t2\t2\t13\tSorvin1"));
  EXPECT_TRUE(f.Traced("TEXT\t480\t576\t1\t1\t13\tEnterキーを押す"));
  EXPECT_EQ(f.screen.KeysLeft(), 0u);
  EXPECT_EQ(f.d.I_s, "");
  // Nothing is erased: the outline stays over the grey fill.
  EXPECT_EQ(f.screen.PixelColour(472, 567), 3);
  EXPECT_EQ(f.screen.PixelColour(590, 600), 8);
}

TEST(PromptTest, EnterPromptIgnoresEveryOtherKey) {
  PromptFixture f;
  f.screen.AddKeys("{Space}" + kOtherKeys);
  EXPECT_THROW(drill::WaitEnterKey(f.d), scr::ScriptExhausted);
}

}  // namespace
