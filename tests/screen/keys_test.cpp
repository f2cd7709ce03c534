// Keys: the key script, the window's key mapping, and the pacing of INKEY$.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <deque>
#include <random>
#include <vector>
#include <stdexcept>

#include "screen/errors.h"
#include "screen/headless_screen.h"
#include "screen/key_input.h"

namespace {

using Kind = scr::ScriptKey::Kind;

// Checks key input at three levels: ParseKeyScript turning a script into ScriptKey entries, the
// window's mapping of typed text and SDL key presses to codes, and the pacing of Screen's INKEY_s.
// For pacing, RecordingScreen replaces the window with a queue of inputs and counts how often the
// screen presents the picture and how often it lets a read rest. The tests pin down when a present
// happens (only after the picture changed) and when a rest happens (from the second empty read in
// a row). They also check how function-key text and a closed window are passed on. A seeded random
// drawing checks that the picture last shown matches the composed picture after every read.
TEST(KeyScript, NamesAndCharacters) {
  struct Case {
    const char* script;
    Kind kind;
    std::string text;
    int function_key;
    std::string label;
  } cases[] = {
      {"a", Kind::Text, "a", 0, "a"},
      {"}", Kind::Text, "}", 0, "}"},
      {" ", Kind::Text, " ", 0, "{Space}"},
      {"{Space}", Kind::Text, " ", 0, "{Space}"},
      {"{Enter}", Kind::Text, "\r", 0, "{Enter}"},
      {"{BS}", Kind::Text, "\b", 0, "{BS}"},
      {"{Del}", Kind::Text, "\x7F", 0, "{Del}"},
      {"{Ctrl-L}", Kind::Text, "\x0C", 0, "{Ctrl-L}"},
      {"{Right}", Kind::Text, "\x1C", 0, "{Right}"},
      {"{Left}", Kind::Text, "\x1D", 0, "{Left}"},
      {"{Up}", Kind::Text, "\x1E", 0, "{Up}"},
      {"{Down}", Kind::Text, "\x1F", 0, "{Down}"},
      {"{{}", Kind::Text, "{", 0, "{{}"},
      {"{F1}", Kind::Function, "", 1, "{F1}"},
      {"{F12}", Kind::Function, "", 12, "{F12}"},
      {"{Close}", Kind::Close, "", 0, "{Close}"},
  };
  for (const Case& c : cases) {
    // Each script here parses to exactly one key; its label is the key written back in script
    // form, where a space shows as {Space} and "{" as "{{}".
    auto keys = scr::ParseKeyScript(c.script);
    ASSERT_EQ(keys.size(), 1u) << c.script;
    EXPECT_EQ(keys[0].kind, c.kind) << c.script;
    EXPECT_EQ(keys[0].text, c.text) << c.script;
    EXPECT_EQ(keys[0].function_key, c.function_key) << c.script;
    EXPECT_EQ(keys[0].label, c.label) << c.script;
  }
}

TEST(KeyScript, SequenceKeepsItsOrder) {
  // "{{}" is one "{" key and the "}" after it is plain text, so the script holds six keys: 1,
  // Enter, x, {, }, F3.
  auto keys = scr::ParseKeyScript("1{Enter}x{{}}{F3}");
  ASSERT_EQ(keys.size(), 6u);
  std::string labels;
  for (const auto& k : keys) labels += k.label;
  EXPECT_EQ(labels, "1{Enter}x{{}}{F3}");
  EXPECT_TRUE(scr::ParseKeyScript("").empty());
}

TEST(KeyScript, BadTokensAreRejected) {
  // The script is refused for a function key outside 1..12 or with a leading zero, an unknown or
  // wrongly cased name, an unclosed or empty brace, a tab, or a non-ASCII byte.
  for (const char* bad : {"{F13}", "{F0}", "{F01}", "{Foo}", "{enter}", "{Enter", "{", "ab{", "{}", "\t", "\xC3\xA9"})
    EXPECT_THROW(scr::ParseKeyScript(bad), std::invalid_argument) << bad;
}

TEST(WindowKeys, CommittedTextFoldsToAscii) {
  struct Case {
    const char* utf8;
    const char* want;
  } cases[] = {
      {"a", "a"},     {"~", "~"},         {"\xEF\xBC\xA1", "A"} /* Ａ */, {"\xEF\xBD\x9E", "~"} /* ～ */,
      {"\xE3\x80\x80", " "} /* ideographic space */, {"\xEF\xBC\x91+2", "1+2"},
      {"\xE3\x81\x82", ""} /* あ */, {"\xC3\xA9x", "x"},   {"\x80", ""},
  };
  // Full-width ASCII forms and the ideographic space fold to ASCII; any other non-ASCII character,
  // and a stray byte, is dropped.
  for (const Case& c : cases) EXPECT_EQ(scr::FoldTextInput(c.utf8), c.want) << c.utf8;
}

TEST(WindowKeys, KeyPressesWithoutText) {
  struct Case {
    int sym;
    bool ctrl;
    int want;
  } cases[] = {
      {SDLK_RETURN, false, 13},  {SDLK_KP_ENTER, false, 13}, {SDLK_BACKSPACE, false, 8},
      {SDLK_DELETE, false, 127}, {SDLK_l, true, 12},         {SDLK_l, false, -1},
      {SDLK_RIGHT, false, 28},   {SDLK_LEFT, false, 29},     {SDLK_UP, false, 30},
      {SDLK_DOWN, false, 31},    {SDLK_F1, false, scr::kFunctionKeyBase + 1},
      {SDLK_F12, false, scr::kFunctionKeyBase + 12},
      {SDLK_a, false, -1},       {SDLK_SPACE, false, -1} /* comes as text */,
  };
  // −1 marks keys whose input comes as text instead, including a plain "l" and the space; Ctrl
  // with L gives 12, and F1 to F12 give kFunctionKeyBase plus their number.
  for (const Case& c : cases) EXPECT_EQ(scr::KeyPressCode(c.sym, c.ctrl), c.want) << c.sym;
}

// A front end that records how the screen asks it for input and for showing the picture.
class RecordingScreen : public scr::Screen {
 public:
  // Inputs handed out by NextInput in order; a Closed input is never removed, so every read after
  // it sees it again.
  std::deque<Input> inputs;
  int presents = 0;
  int rests = 0;  // reads that allowed a brief sleep

  void Push(const std::string& text, int function_key = 0) { inputs.push_back({Poll::Key, text, function_key}); }
  void PushClose() { inputs.push_back({Poll::Closed, "", 0}); }

 protected:
  // wait_briefly is set when the screen would allow a short sleep, which is what rests counts; an
  // empty queue answers with a default-built Input.
  Input NextInput(bool wait_briefly) override {
    if (wait_briefly) ++rests;
    if (inputs.empty()) return {};
    Input in = inputs.front();
    if (in.kind != Poll::Closed) inputs.pop_front();
    return in;
  }
  void Present() override { ++presents; }
  // A fixed clock, so TIME_s can be checked against it.
  std::string ClockText() override { return "01:02:03"; }
};

TEST(Pacing, WaitingKeyComesAtOnceWithoutShowing) {
  RecordingScreen s;
  s.Push("a");
  // A key already waiting is returned at once, with no present and no rest.
  EXPECT_EQ(s.INKEY_s(), "a");
  EXPECT_EQ(s.presents, 0);
  EXPECT_EQ(s.rests, 0);
}

TEST(Pacing, EmptyReadsShowChangesAndRestOnlyFromTheSecond) {
  RecordingScreen s;
  s.LINE(0, 0, 1, 1, 3);
  // The first empty read after drawing presents the picture but does not rest.
  EXPECT_EQ(s.INKEY_s(), "");
  EXPECT_EQ(s.presents, 1);
  EXPECT_EQ(s.rests, 0);
  // The second empty read in a row rests, and presents nothing because nothing was drawn in
  // between.
  EXPECT_EQ(s.INKEY_s(), "");
  EXPECT_EQ(s.presents, 1) << "nothing changed";
  EXPECT_EQ(s.rests, 1);
  s.SYMBOL(0, 0, "A", 1, 1, 15);
  EXPECT_EQ(s.INKEY_s(), "");
  EXPECT_EQ(s.presents, 2);
  EXPECT_EQ(s.rests, 2);
  s.Push("b");
  EXPECT_EQ(s.INKEY_s(), "b");
  EXPECT_EQ(s.INKEY_s(), "");
  // A key breaks the run of empty reads, so the next empty read is a first one again.
  EXPECT_EQ(s.rests, 2) << "the first empty read after a key does not rest";
}

// The blinking cursor of a text line: drawn, a read, erased and drawn again before the next
// read. The picture the window shows does not change, so it is not sent again.
TEST(Pacing, PictureIsShownAgainOnlyWhenItChanged) {
  RecordingScreen s;
  s.CIRCLE(328, 314, 4, 15, 1, 0, 1, 15);
  EXPECT_EQ(s.INKEY_s(), "");
  EXPECT_EQ(s.presents, 1);
  for (int blink = 0; blink < 5; ++blink) {
    // Erasing and redrawing the cursor leaves the same pixels, so no present follows the read.
    s.CIRCLE(328, 314, 4, 0, 1, 0, 1, 0);
    s.CIRCLE(328, 314, 4, 15, 1, 0, 1, 15);
    EXPECT_EQ(s.INKEY_s(), "");
  }
  EXPECT_EQ(s.presents, 1);
  // Erasing alone changes the picture, so the next read presents it.
  s.CIRCLE(328, 314, 4, 0, 1, 0, 1, 0);
  EXPECT_EQ(s.INKEY_s(), "");
  EXPECT_EQ(s.presents, 2);
  // Text printed on the text plane counts as a change too.
  s.LOCATE(3, 3);
  s.PRINT("7");
  EXPECT_EQ(s.INKEY_s(), "");
  EXPECT_EQ(s.presents, 3);
}

// Random drawing: lines, boxes, arcs, sectors, polygons and text of every size, parts of
// them far off the screen, text on the text plane, cursors drawn and erased, screen clears.
struct RandomDrawing {
  // A fixed seed makes the drawing sequence the same on every run.
  std::mt19937 rng{7};
  int Pick(int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); }
  float Coord(int extent) {
    // One coordinate in twenty lies a million pixels off to test clipping; the rest run from −100
    // to the extent plus 99, in steps of a quarter pixel.
    if (Pick(20) == 0) return Pick(2) ? 1e6f : -1e6f;
    return static_cast<float>(Pick(extent + 200) - 100) + Pick(4) * 0.25f;
  }
  float X() { return Coord(scr::kScreenWidth); }
  float Y() { return Coord(scr::kScreenHeight); }

  void DrawOn(scr::Screen& s) {
    static const char* const texts[] = {"A", "\x95\xAA\x90\x94", "\xC0", "\x87\x40", "x^2 ", "a\x81"};
    // Two calls in three get no fill colour (−1).
    const int colour = Pick(16), fill = Pick(3) ? -1 : Pick(16);
    switch (Pick(7)) {
      case 0:
        s.LINE(X(), Y(), X(), Y(), colour, Pick(3), fill, Pick(3));
        break;
      case 1:
        // Nine circles in ten get a radius of 0 to 39.5; the tenth gets a radius of 3e6.
        s.CIRCLE(X(), Y(), Pick(10) ? Pick(80) * 0.5f : 3e6f, colour, 0.1f * (1 + Pick(30)),
                 Pick(5) * 0.2f, Pick(5) * 0.2f, fill);
        break;
      case 2: {
        std::vector<scr::Pt> points(1 + Pick(5));
        for (scr::Pt& p : points) p = {X(), Y()};
        s.CONNECT(points, colour, fill);
        break;
      }
      case 3:
        s.SYMBOL(X(), Y(), texts[Pick(6)], static_cast<float>(Pick(4)), static_cast<float>(Pick(4)),
                 colour, Pick(2));
        break;
      case 4:
        s.LOCATE(Pick(180), Pick(56));
        s.PRINT(Pick(3) ? texts[Pick(6)] : "  ");
        break;
      case 5: {
        const float x = X(), y = Y();
        // Draws a cursor and erases it in the same place, as a blinking text cursor does.
        s.CIRCLE(x, y, 4, 15, 1, 0, 1, 15);
        s.CIRCLE(x, y, 4, 0, 1, 0, 1, 0);
        break;
      }
      default:
        if (Pick(5) == 0) s.CLS();
        break;
    }
  }
};

// Whatever is drawn, the picture last shown is the picture the program drew.
TEST(Pacing, ShownPictureFollowsEveryOperation) {
  struct ShowingScreen : RecordingScreen {
    std::vector<uint32_t> shown;
    void Present() override {
      RecordingScreen::Present();
      int stride = 0;
      // ComposedPixels gives the composed picture with its row stride; only kScreenWidth pixels of
      // each row are copied, so anything past the width in a row is left out.
      const uint32_t* p = ComposedPixels(stride);
      shown.clear();
      for (int y = 0; y < scr::kScreenHeight; ++y)
        shown.insert(shown.end(), p + y * stride, p + y * stride + scr::kScreenWidth);
    }
    // The picture last shown is the one composed now, row by row.
    bool ShowsComposed() {
      int stride = 0;
      const uint32_t* p = ComposedPixels(stride);
      // Before any present the copy is empty, so nothing can match.
      if (shown.size() != static_cast<size_t>(scr::kScreenWidth) * scr::kScreenHeight) return false;
      for (int y = 0; y < scr::kScreenHeight; ++y)
        if (!std::equal(p + y * stride, p + y * stride + scr::kScreenWidth,
                        shown.begin() + y * scr::kScreenWidth))
          return false;
      return true;
    }
  } s;
  RandomDrawing drawing;
  for (int step = 0; step < 150; ++step) {
    SCOPED_TRACE(step);
    drawing.DrawOn(s);
    // Each empty read must either present the new picture or leave one that still matches.
    EXPECT_EQ(s.INKEY_s(), "");
    ASSERT_TRUE(s.ShowsComposed());
  }
}

TEST(Pacing, FunctionKeyTextIsHandedOutBeforeTheNextKey) {
  RecordingScreen s;
  s.KEY(2, "ab");
  // A function-key input carries no text of its own; INKEY_s hands out the text set by KEY for it,
  // one character per read.
  s.Push("", 2);
  s.Push("c");
  // Both characters of F2's text come before the "c" that was queued after it.
  EXPECT_EQ(s.INKEY_s(), "a");
  EXPECT_EQ(s.INKEY_s(), "b");
  EXPECT_EQ(s.INKEY_s(), "c");
  EXPECT_EQ(s.INKEY_s(), "");
}

TEST(Pacing, CloseEndsReadsAndIdle) {
  RecordingScreen s;
  s.Push("x");
  s.PushClose();
  EXPECT_EQ(s.INKEY_s(), "x");
  EXPECT_THROW(s.INKEY_s(), scr::WindowClosed);
  EXPECT_THROW(s.Idle(), scr::WindowClosed);
}

TEST(Pacing, IdleDiscardsKeysShowsAndRests) {
  RecordingScreen s;
  s.KEY(1, "xyz");
  s.Push("", 1);
  // This read gives "x" and leaves "yz" waiting.
  s.INKEY_s();  // "x"; "yz" still to come
  s.Push("q");
  // Idle drains the whole queue, drops the waiting "yz" as well as "q", and presents once and
  // rests once.
  s.Idle();
  EXPECT_TRUE(s.inputs.empty());
  EXPECT_EQ(s.presents, 1);
  EXPECT_EQ(s.rests, 1);
  EXPECT_EQ(s.INKEY_s(), "") << "keys seen while idle are gone";
  EXPECT_EQ(s.TIME_s(), "01:02:03");
}

}  // namespace
