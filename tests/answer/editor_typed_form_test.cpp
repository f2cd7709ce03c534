// The typed form an answer is judged by: what each key sequence hands to the judge.
#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "framework/answer/editor.h"
#include "tests/answer/editor_test_fixture.h"

namespace {

using drilltest::EditorFixture;

struct TypedCase {
  const char* keys;
  const char* judged;
};

// Each row is typed into a fresh one-part attempt whose only accepted answer is `judged`.
const TypedCase kTypedForms[] = {
    {"7ab{Enter}", "7ab"},
    {"3a{Enter}", "3a"},
    {"a^2{Enter}", "a2"},                    // "^" only raises
    {"{F3}2{Enter}a{Enter}", "!2a"},         // Enter closes the root, stores nothing
    {"{F3}2a{Enter}{Enter}", "!2a"},
    {"{F12}3{Enter}{Enter}", "!3"},          // the tall root is stored as "!" too
    {"#3{Enter}{Enter}", "!3"},              // typed "#" is F12
    {"3{Space}a{Enter}", "3a"},              // Space is ignored
    {"{Left}3{Up}{Right}{Down}{Enter}", "3"},
    {"3{BS}5{Enter}", "5"},
    {"3{Del}5{Enter}", "5"},
    {"7{Ctrl-L}3{Enter}", "3"},              // started again within the attempt
    {"{Enter}{Enter}3{Enter}", "3"},         // Enter on an empty answer does nothing
    {"-3/4{Enter}", "-3/4"},
    {"-{F1}4{Enter}3{Enter}{Enter}", "-3/4"},
    {"{F1}2{Enter}x^2{Enter}{Enter}", "x2/2"},
    {"{F1}3{Enter}a{Enter}{Enter}", "a/3"},
    {"a/3{Enter}", "a/3"},
    {"{F1}3{Enter}a^2{Enter}{Enter}", "a2/3"},
    {"{F1}^23{Enter}1{Enter}{Enter}", "1/23"},
    {"{F1}3{Enter}{F3}2{Enter}{Enter}{Enter}", "!2/3"},
    {"{F1}{F3}3{Enter}{Enter}1{Enter}{Enter}", "1/!3"},
    {"{F1}{F12}3{Enter}1{Enter}{Enter}", "1/!3"},
    {"{F1}{F1}3{Enter}1{Enter}{Enter}", "1/\\3"},     // F1 inside a part is typed
    {"{F1}3{Enter}1{Enter}a{Enter}", "1/3a"},
    {"{F1}2{Enter}1{Enter}{F1}4{Enter}3{Enter}{Enter}", "1/23/4"},
    {"{F1}4{Enter}{BS}5{Enter}1{Enter}{Enter}", "1/45"},
    {"{F1}{Enter}4{Enter}{Enter}3{Enter}{Enter}", "3/4"},  // empty parts ignore Enter
    {"x{F1}2{Enter}1{Enter}{BS}5{Enter}", "5"},
    {"{F2}{F4}{F5}{F6}{F7}{F8}{F9}{F10}{F11}{Enter}", "~@[]&%'$?"},
    {"3.5{Enter}", "3.5"},
    {"a^{F12}{Enter}{Enter}", "a!"},
};

TEST(EditorTypedForm, KeySequencesAreJudgedByTheirTypedForm) {
  for (const TypedCase& c : kTypedForms) {
    SCOPED_TRACE(c.keys);
    EditorFixture f;
    EXPECT_TRUE(f.JudgedAs(c.keys, c.judged));
    EXPECT_EQ(f.d.AINP_s, "");
    EXPECT_EQ(f.d.KKAI_sa(1), c.judged);
  }
}

TEST(EditorTypedForm, OnlyTheExactTextIsRight) {
  for (const char* keys : {"7ba{Enter}", "7AB{Enter}", "7*a*b{Enter}", "ab7{Enter}"}) {
    SCOPED_TRACE(keys);
    EditorFixture f;
    f.Accept("7ab");
    ASSERT_EQ(f.Type(keys), EditorFixture::End::Returned);
    EXPECT_EQ(f.d.FF, 1);
  }
}

TEST(EditorTypedForm, TheOtherAcceptedAnswersCount) {
  EditorFixture f;
  f.Accept("x");
  f.d.TKAI1_s = "y";
  f.d.TKAI2_s = "z";
  ASSERT_EQ(f.Type("z{Enter}"), EditorFixture::End::Returned);
  EXPECT_EQ(f.d.FF, 2);
}

// The stored form of a finished fraction: end marks around each part and around the whole.
TEST(EditorTypedForm, AFinishedFractionEntersTheTextBetweenEndMarks) {
  EditorFixture f;
  ASSERT_EQ(f.Type("{F1}3{Enter}a{Enter}"), EditorFixture::End::Waiting);
  EXPECT_EQ(f.d.AINP_s, "\xDD" "a\xDD/3\xDD\xDD");
  EXPECT_EQ(f.d.FF, 2);

  EditorFixture g;
  ASSERT_EQ(g.Type("-{F1}4{Enter}3{Enter}"), EditorFixture::End::Waiting);
  EXPECT_EQ(g.d.AINP_s, "-\xDD" "3\xDD/4\xDD\xDD");
}

// Only one-byte keys from "!" to "~" are typed: the markers cannot be, nor a blank, a control
// code the editor does not handle, or a longer key string. Nothing is drawn or changed.
TEST(EditorTypedForm, KeysOutsideThePrintableRangeAreIgnoredInEveryMode) {
  const char* const modes[] = {"x", "{F1}4", "{F1}4{Enter}3"};
  const std::string ignored[] = {"\xDD", "\xC0", "\xDC", "\x81\x40", " ", "\t", "\x1b",
                                 "\x1c", "~!", std::string(1, '\0')};
  const auto state = [](const drill::Drill& d) {
    return std::make_tuple(d.AINP_s, d.UB_s, d.UC_s, d.FF, d.NROOT, d.JYOU, d.X, d.Y);
  };
  for (const char* setup : modes) {
    EditorFixture f;
    ASSERT_EQ(f.Type(setup), EditorFixture::End::Waiting);
    const auto before = state(f.d);
    f.TakeTrace();
    for (const std::string& key : ignored) {
      SCOPED_TRACE(std::string(setup) + " then byte " +
                   std::to_string(static_cast<unsigned char>(key[0])));
      f.d.I_s = key;
      EXPECT_EQ(drill::DispatchEditorKey(f.d), drill::EditorStep::KeyLoop);
      EXPECT_TRUE(f.trace.empty());
      EXPECT_EQ(state(f.d), before);
    }
  }
}

}  // namespace
