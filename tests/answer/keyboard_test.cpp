// Keyboard services: emptying the keyboard, the one-line text reader and the special keys.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/answer/answer.h"
#include "screen/errors.h"
#include "tests/support/function_keys.h"
#include "tests/support/drill_fixture.h"

namespace {

using drilltest::DrillFixture;

struct KeyFixture : DrillFixture {
  KeyFixture() {
    drilltest::AssignFunctionKeys(screen);
    screen.SetIdlePollLimit(20);
  }
  // Reads one line at the start-number position.
  std::string ReadLine(const std::string& keys) {
    screen.AddKeys(keys);
    d.X = 320;
    d.Y = 306;
    drill::ReadTextLine(d);
    return d.A_s;
  }
  int CountTraced(const std::string& line) const {
    int n = 0;
    for (const auto& l : trace) n += l == line;
    return n;
  }
};

TEST(KeyboardTest, FlushKeysDropsEveryWaitingKey) {
  KeyFixture f;
  f.screen.AddKeys("12{Enter}{F1}{F12}{BS}a");
  drill::FlushKeys(f.d);
  EXPECT_EQ(f.screen.KeysLeft(), 0u);
  EXPECT_EQ(f.d.I_s, "");
}

TEST(KeyboardTest, FlushKeysWithNoKeyWaitingReturnsAfterOneRead) {
  KeyFixture f;
  f.screen.SetIdlePollLimit(1);
  f.d.I_s = "x";
  drill::FlushKeys(f.d);
  EXPECT_EQ(f.d.I_s, "");
}

struct LineCase {
  std::string keys;
  std::string text;
};

TEST(KeyboardTest, ReadTextLineCollectsTheKeysAfterTheLastBackspace) {
  const std::vector<LineCase> cases = {
      {"{Enter}", ""},
      {"12{Enter}", "12"},
      {"7{BS}13{Enter}", "13"},
      {"5{Del}{Enter}", "5\x7f"},
      {"4{Space}{F3}{F12}{Enter}", "4 !#"},
      {"99{BS}{BS}{Enter}", ""},
  };
  for (const auto& c : cases) {
    KeyFixture f;
    EXPECT_EQ(f.ReadLine(c.keys), c.text) << c.keys;
    EXPECT_EQ(f.d.I_s, "\r") << c.keys;
    EXPECT_EQ(f.d.AINP_s, "") << c.keys;
    EXPECT_EQ(f.d.CCC1, 13) << c.keys;
    EXPECT_EQ(f.screen.KeysLeft(), 0u) << c.keys;
  }
}

TEST(KeyboardTest, ReadTextLineContinuesWhatTheLineAlreadyHolds) {
  KeyFixture f;
  f.d.AINP_s = "1";
  EXPECT_EQ(f.ReadLine("2{Enter}"), "12");
}

TEST(KeyboardTest, TypedCharactersStandHalfACellApart) {
  KeyFixture f;
  f.ReadLine("12{Enter}");
  EXPECT_TRUE(f.Traced("TEXT\t320\t306\t1\t1\t13\t１"));
  EXPECT_TRUE(f.Traced("TEXT\t328\t306\t1\t1\t13\t２"));
  // The cursor stood at each character's cell and is erased at the end.
  EXPECT_TRUE(f.Traced("CIRCLE\t328\t314\t4\t15\t1\t0\t1\t15"));
  EXPECT_EQ(f.trace.back(), "CIRCLE\t344\t314\t4\t0\t1\t0\t1\t0");
  // The typed text stays on the screen.
  bool ink = false;
  for (int x = 320; x < 352; ++x)
    for (int y = 306; y < 322; ++y) ink = ink || f.screen.PixelColour(x, y) == 13;
  EXPECT_TRUE(ink);
}

TEST(KeyboardTest, BackspaceEmptiesTheLineAndRestartsHalfACellIn) {
  KeyFixture f;
  f.ReadLine("7{BS}1{Enter}");
  EXPECT_TRUE(f.Traced("LINE\t208\t296\t688\t326\t0\t2\t0\t0"));
  EXPECT_TRUE(f.Traced("TEXT\t328\t306\t1\t1\t13\t１"));
  EXPECT_FALSE(f.Traced("TEXT\t320\t306\t1\t1\t13\t１"));
}

TEST(KeyboardTest, BackspaceClearsALineLongerThanItsBox) {
  KeyFixture f;
  // 50 characters reach x 720, past the box's right edge at 688.
  f.ReadLine(std::string(50, '8') + "{BS}{Enter}");
  for (int x = 200; x < 800; ++x)
    for (int y = 290; y < 330; ++y)
      ASSERT_EQ(f.screen.PixelColour(x, y), 0) << x << "," << y;
}

TEST(KeyboardTest, CursorBlinksWhileNoKeyIsWaiting) {
  KeyFixture f;
  f.screen.SetIdlePollLimit(5);
  EXPECT_THROW(f.ReadLine(""), scr::ScriptExhausted);
  EXPECT_GE(f.CountTraced("CIRCLE\t328\t314\t4\t15\t1\t0\t1\t15"), 5);
  EXPECT_GE(f.CountTraced("CIRCLE\t328\t314\t4\t0\t1\t0\t1\t0"), 5);
}

TEST(KeyboardTest, NoExponentRequestLeaksIntoOrOutOfTheLine) {
  {
    KeyFixture f;  // pending from an earlier drawing: the first digit is drawn as usual
    f.d.JYOU = 1;
    f.ReadLine("3{Enter}");
    EXPECT_TRUE(f.Traced("TEXT\t320\t306\t1\t1\t13\t３"));
  }
  {
    KeyFixture f;  // typed, then wiped by Backspace: the next digit is drawn as usual
    f.ReadLine("^{BS}5{Enter}");
    EXPECT_TRUE(f.Traced("TEXT\t328\t306\t1\t1\t13\t５"));
  }
  {
    KeyFixture f;  // typed last: gone once the line is read
    f.ReadLine("1^{Enter}");
    EXPECT_EQ(f.d.JYOU, 0);
  }
}

TEST(KeyboardTest, CheckSpecialKeyKnowsExactlyTenKeys) {
  KeyFixture f;
  for (const char* key : {"Q", "W", "E", "R", "T", "@", "I", "[", "]", "S"}) {
    f.d.I_s = key;
    drill::CheckSpecialKey(f.d);
    EXPECT_EQ(f.d.FKIG, 1) << key;
    EXPECT_EQ(f.d.I_s, key);
  }
  for (const char* key : {"q", "1", "QW", "", "A", "Y", "\r", "s"}) {
    f.d.I_s = key;
    drill::CheckSpecialKey(f.d);
    EXPECT_EQ(f.d.FKIG, 0) << key;
  }
}

}  // namespace
