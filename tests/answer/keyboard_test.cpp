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

// What a line's keys put on the screen, in order: "１@320" for a character drawn at x 320,
// "clear" for the line's erase box.
std::string Drawn(const std::vector<std::string>& trace) {
  std::string out;
  for (const std::string& line : trace) {
    std::string item;
    if (line.rfind("TEXT\t", 0) == 0) {
      const size_t x = line.find('\t') + 1;
      item = line.substr(line.rfind('\t') + 1) + "@" + line.substr(x, line.find('\t', x) - x);
    } else if (line == "LINE\t208\t296\t688\t326\t0\t2\t0\t0") {
      item = "clear";
    }
    if (!item.empty()) out += (out.empty() ? "" : " ") + item;
  }
  return out;
}

struct LineCase {
  std::string keys;
  std::string text;   // returned
  std::string drawn;  // Drawn() of the trace
};

// The line judged is the line shown: Backspace and Delete empty it, keys that draw nothing
// (arrows, Ctrl+L) are not taken.
TEST(KeyboardTest, ReadTextLineReturnsWhatItShows) {
  const std::vector<LineCase> cases = {
      {"{Enter}", "", ""},
      {"12{Enter}", "12", "１@320 ２@328"},
      {"7{BS}13{Enter}", "13", "７@320 clear １@328 ３@336"},
      {"1{Del}7{Enter}", "7", "１@320 clear ７@328"},
      {"5{Del}{Enter}", "", "５@320 clear"},
      {"99{BS}{BS}{Enter}", "", "９@320 ９@328 clear clear"},
      {"1{Left}7{Enter}", "17", "１@320 ７@328"},
      {"1{Right}{Up}{Down}{Ctrl-L}7{Enter}", "17", "１@320 ７@328"},
      {"{Left}{Ctrl-L}{Enter}", "", ""},
      // The space takes a blank cell, F3's root sign is lines (not text), F12's text is "#".
      {"4{Space}{F3}{F12}{Enter}", "4 !#", "４@320 #@344"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys);
    KeyFixture f;
    EXPECT_EQ(f.ReadLine(c.keys), c.text);
    EXPECT_EQ(Drawn(f.trace), c.drawn);
    EXPECT_EQ(f.d.I_s, "\r");
    EXPECT_EQ(f.d.AINP_s, "");
    EXPECT_EQ(f.d.CCC1, 13);
    EXPECT_EQ(f.screen.KeysLeft(), 0u);
  }
}

// 45 characters fill the erase box (the last at x 672, ending at its right edge 688); keys
// beyond are not taken, and Backspace still empties the line.
TEST(KeyboardTest, ReadTextLineTakesNoKeyPastItsBox) {
  {
    KeyFixture f;
    EXPECT_EQ(f.ReadLine("1" + std::string(3000, '9') + "{Enter}"), "1" + std::string(44, '9'));
    EXPECT_TRUE(f.Traced("TEXT\t672\t306\t1\t1\t13\t９"));
    EXPECT_FALSE(f.Traced("TEXT\t680\t306\t1\t1\t13\t９"));
    for (int x = 689; x < 1440; ++x)
      for (int y = 290; y < 330; ++y) ASSERT_EQ(f.screen.PixelColour(x, y), 0) << x << "," << y;
  }
  {
    KeyFixture f;
    EXPECT_EQ(f.ReadLine(std::string(60, '8') + "{BS}12{Enter}"), "12");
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

TEST(KeyboardTest, BackspaceClearsAFullLineAndItsCursor) {
  KeyFixture f;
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
