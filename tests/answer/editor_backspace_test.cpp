// Backspace and Delete: what each press takes back, where the pen goes and what is erased.
#include <gtest/gtest.h>

#include <string>

#include "tests/answer/editor_test_fixture.h"

namespace {

using drilltest::EditorFixture;
using End = EditorFixture::End;

struct BackCase {
  const char* keys;
  float mode, pen_x, pen_y;
  const char* main_line;
  const char* denominator;
  const char* numerator;
  float nroot;
};

// Pen, mode and texts after each sequence. The answer is typed from x 496 on the line at y 576.
const BackCase kBackCases[] = {
    {"3{BS}", 2, 496, 576, "", "", "", 0},
    {"3{Del}", 2, 496, 576, "", "", "", 0},
    {"{BS}", 2, 496, 576, "", "", "", 0},
    {"34{BS}", 2, 512, 576, "3", "", "", 0},
    {"{F3}{BS}", 2, 496, 576, "", "", "", 0},
    {"x{F3}2{BS}", 2, 528, 576, "x!", "", "", 1},
    {"x{F3}2{BS}{BS}", 2, 512, 576, "x", "", "", 0},
    // A "." takes no cell unless raised: the pen stays, or steps back over the raised one.
    {"3.{BS}", 2, 512, 576, "3", "", "", 0},
    {"3^.{BS}", 2, 512, 576, "3", "", "", 0},
    // Behind a finished fraction the whole part goes, and the pen to the part's first cell.
    {"x{F1}2{Enter}1{Enter}{BS}", 2, 496, 576, "", "2\xDD", "1\xDD", 0},
    {"x{F1}2{Enter}1{Enter}y{BS}", 2, 528, 576, "x\xDD" "1\xDD/2\xDD\xDD", "2\xDD", "1\xDD", 0},
    // Numerator: characters, then back to the end of the denominator, one pixel higher.
    {"{F1}4{Enter}12{BS}", 1, 512, 564, "", "4\xDD", "1", 0},
    {"{F1}4{Enter}1{BS}", 1, 496, 564, "", "4\xDD", "", 0},
    {"{F1}4{Enter}{BS}", 3, 512, 590, "", "4\xDD", "", 0},
    // Denominator: the end mark goes with the character before it, the root state stays.
    {"{F1}4{Enter}{BS}{BS}", 3, 496, 590, "", "", "", 0},
    {"{F1}4{Enter}{BS}{BS}{BS}", 2, 496, 576, "", "", "", 0},
    {"{F1}12{BS}", 3, 512, 590, "", "1", "", 0},
    {"x{F1}{BS}", 2, 512, 576, "x", "", "", 0},
    // A "^" mark takes no cell: removing it leaves the pen and the character before it.
    {"{F1}2^3{BS}", 3, 512, 590, "", "2^", "", 0},
    {"{F1}2^3{BS}{BS}", 3, 512, 590, "", "2", "", 0},
    {"{F1}4{Enter}a^2{BS}{BS}", 1, 512, 564, "", "4\xDD", "a", 0},
    // Only the text of the current mode decides whether a root sign goes: a root opened on
    // the main line before the fraction stays open.
    {"{F3}{F1}2{BS}", 3, 512, 590, "!", "", "", 1},
    {"{F1}{F3}{BS}", 3, 496, 590, "", "", "", 0},
};

TEST(EditorBackspace, EachPressTakesBackOneStep) {
  for (const BackCase& c : kBackCases) {
    SCOPED_TRACE(c.keys);
    EditorFixture f;
    ASSERT_EQ(f.Type(c.keys), End::Waiting);
    EXPECT_EQ(f.d.FF, c.mode);
    EXPECT_EQ(f.d.X, c.pen_x);
    EXPECT_EQ(f.d.Y, c.pen_y);
    EXPECT_EQ(f.d.AINP_s, c.main_line);
    EXPECT_EQ(f.d.UB_s, c.denominator);
    EXPECT_EQ(f.d.UC_s, c.numerator);
    EXPECT_EQ(f.d.NROOT, c.nroot);
  }
}

struct EraseCase {
  const char* keys;
  std::string erased;  // the box, line or undrawn glyph in the trace
  int last_key;        // the number of the press that draws it
};

TEST(EditorBackspace, ErasesWhatThePressTookBack) {
  const EraseCase cases[] = {
      {"34{BS}", EditorFixture::Box(512, 558, 528, 606), 3},
      {"{BS}", EditorFixture::Box(480, 558, 496, 606), 1},
      {"x{F1}2{Enter}1{Enter}{BS}", EditorFixture::Box(496, 558, 528, 606), 7},
      {"3.{BS}", EditorFixture::Text(508, 576, 0, "．"), 3},
      {"{F1}4{Enter}12{BS}", EditorFixture::Box(512, 558, 528, 581), 6},
      {"{F1}12{BS}", EditorFixture::Box(512, 588, 528, 616), 4},
      {"{F1}.{BS}", EditorFixture::Text(492, 591, 0, "．"), 3},
      // Cancelling a fraction clears its placeholder wherever it began.
      {"{F1}{BS}", EditorFixture::Box(496, 558, 639, 606), 2},
      {"12345678{F1}{BS}", EditorFixture::Box(624, 558, 671, 606), 10},
      {"1234567890a{F1}{BS}", EditorFixture::Box(672, 558, 719, 606), 13},
      // A root sign's overline over the next cell goes with the sign.
      {"{F3}{BS}", EditorFixture::Line(512, 571, 528, 571, 0), 2},
      {"{F12}{BS}", EditorFixture::Line(512, 560, 528, 560, 0), 2},
      // In a part, the sign's own top stroke too, which stands outside the cell's box.
      {"{F1}4{Enter}{F3}{BS}", EditorFixture::Box(496, 559, 528, 559), 5},
      {"{F1}{F3}{BS}", EditorFixture::Box(496, 585, 528, 587), 3},
      // Back from the numerator: the end mark and the "4" go with one press.
      {"{F1}4{Enter}{BS}{BS}", EditorFixture::Box(496, 588, 512, 616), 5},
  };
  for (const EraseCase& c : cases) {
    SCOPED_TRACE(c.keys);
    EditorFixture f;
    ASSERT_EQ(f.Type(c.keys), End::Waiting);
    EXPECT_TRUE(EditorFixture::Has(f.AfterKey(c.last_key), c.erased)) << c.erased;
  }
}

// Removing a "^" mark or a cell-less "." wipes nothing of the character before it.
TEST(EditorBackspace, BytesWithoutACellEraseNoCell) {
  EditorFixture f;
  ASSERT_EQ(f.Type("{F1}2^3{BS}{BS}"), End::Waiting);
  const auto last_press = f.AfterKey(6);
  for (const auto& l : EditorFixture::OfKind(last_press, "LINE"))
    EXPECT_EQ(l.find("\t0\t2\t"), std::string::npos) << l;  // no box
  EditorFixture g;
  ASSERT_EQ(g.Type("3.{BS}"), End::Waiting);
  EXPECT_FALSE(EditorFixture::Has(g.AfterKey(3), EditorFixture::Box(496, 558, 512, 606)));
}

// What is taken back leaves no trace: the answer line looks as if it had never been typed.
// Each row's keys end with the pen where the other row's keys leave it.
TEST(EditorBackspace, TakingBackLeavesTheScreenAsIfItWasNeverTyped) {
  struct SameScreen {
    const char* keys;
    const char* as_if;
  };
  const SameScreen cases[] = {
      {"3.{BS}", "3"},
      {"a^2{BS}", "a"},
      {"x{F3}2{BS}{BS}", "x"},
      {"x{F12}2{BS}{BS}", "x"},
      {"x{F1}2{Enter}1{Enter}{BS}", ""},
      {"x{F1}4{Enter}{BS}{BS}{BS}", "x"},
      {"x{F1}4{Enter}3{Enter}y{BS}", "x{F1}4{Enter}3{Enter}"},
      {"{F1}{BS}", ""},
      {"12345678{F1}{BS}", "12345678"},
      {"1234567890a{F1}{BS}", "1234567890a"},
      {"{F1}.{BS}", "{F1}4{BS}"},
      {"{F1}2^3{BS}{BS}", "{F1}23{BS}"},
      {"{F1}{F3}{BS}", "{F1}4{BS}"},
      {"{F1}{F12}{BS}", "{F1}4{BS}"},
      {"{F1}4{Enter}{F3}{BS}", "{F1}4{Enter}5{BS}"},
      {"{F1}4{Enter}{F12}{BS}", "{F1}4{Enter}5{BS}"},
      // A tall root key in the numerator reaches no higher than the line's own erase.
      {"{F1}4{Enter}{F12}3{Ctrl-L}", ""},
      {"{F1}4{Enter}{F12}3{Enter}x{Ctrl-L}", ""},
  };
  for (const SameScreen& c : cases) {
    SCOPED_TRACE(c.keys);
    EditorFixture typed, reference;
    ASSERT_EQ(typed.Type(c.keys), End::Waiting);
    ASSERT_EQ(reference.Type(c.as_if), End::Waiting);
    ASSERT_EQ(typed.d.X, reference.d.X);
    ASSERT_EQ(typed.d.Y, reference.d.Y);
    EXPECT_EQ(EditorFixture::DifferingPixels(typed, reference), 0);
  }
}

// Typing on after Backspace behind a fraction: only what is judged stays on the screen.
TEST(EditorBackspace, ThePartTypedAfterAFractionIsTakenBackIsAllThatIsJudged) {
  EditorFixture f;
  f.Accept("5");
  ASSERT_EQ(f.Type("x{F1}2{Enter}1{Enter}{BS}5{Enter}"), End::Returned);
  EXPECT_EQ(f.d.FF, 2);
  EXPECT_TRUE(f.Traced(EditorFixture::Text(496, 576, 15, "５")));
}

TEST(EditorBackspace, APendingRaiseSurvives) {
  EditorFixture f;
  ASSERT_EQ(f.Type("a^{BS}2"), End::Waiting);
  EXPECT_TRUE(f.Traced(EditorFixture::Text(496, 572, 15, "2")));
}

}  // namespace
