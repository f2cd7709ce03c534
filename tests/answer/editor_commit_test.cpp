// Enter on the main line and the commit of answer parts: labels behind each part, the
// circle or cross of each part of a several-part answer, the join and the verdict.
#include <gtest/gtest.h>

#include <string>

#include "tests/answer/editor_test_fixture.h"

namespace {

using drilltest::EditorFixture;
using End = EditorFixture::End;

std::string PartCircle(float cx, float cy) {
  return "CIRCLE\t" + EditorFixture::N(cx) + "\t" + EditorFixture::N(cy) + "\t15\t8\t1\t0\t1\t-1";
}

struct TwoPartFixture : EditorFixture {
  TwoPartFixture() {
    AcceptParts("2", "-3");
    d.TANI_sa(0) = " ① "_sj;
    d.TANI_sa(1) = "　②　"_sj;
    d.TANI_sa(2) = "  ";
  }
};

TEST(EditorCommit, TwoRightPartsGetACircleEach) {
  TwoPartFixture f;
  ASSERT_EQ(f.Type("2{Enter}-3{Enter}"), End::Returned);
  EXPECT_TRUE(f.Traced(PartCircle(504, 585)));
  EXPECT_TRUE(f.Traced(PartCircle(584, 585)));
  EXPECT_EQ(f.d.FF, 2);
  EXPECT_EQ(f.d.XW_a(1), 512);
  EXPECT_EQ(f.d.XW_a(2), 592);
  EXPECT_EQ(f.d.XW, 560);  // the last part's field: the verdict mark goes by it
  EXPECT_EQ(f.d.YW, 576);
  EXPECT_EQ(f.d.KKAI_sa(1), "2");
  EXPECT_EQ(f.d.KKAI_sa(2), "-3");
  EXPECT_EQ(f.d.AINP_s, "");
}

TEST(EditorCommit, FirstPartLaysOutTheSecondField) {
  TwoPartFixture f;
  ASSERT_EQ(f.Type("2{Enter}"), End::Waiting);
  EXPECT_TRUE(f.Traced(EditorFixture::Box(512, 556, 1632, 630)));
  EXPECT_TRUE(f.Traced(EditorFixture::Text(528, 576, 15, "②")));
  EXPECT_EQ(f.d.KOTAE_SU1, 1);
  EXPECT_EQ(f.d.X, 560);
  EXPECT_EQ(f.d.XW, 560);
  EXPECT_EQ(f.d.AINP_s, "");
  EXPECT_EQ(f.d.FF, 2);
  EXPECT_EQ(f.d.NROOT, 0);
}

// Parts that each drew a cross cannot make a right answer, even when their join equals an
// accepted one.
TEST(EditorCommit, CrossedPartsMakeTheAnswerWrongWhateverTheirJoin) {
  struct Case {
    const char* keys;
    float verdict;
  };
  const Case cases[] = {
      {"2-{Enter}3{Enter}", 1},   // "2-" + "3" is "2-3", but both parts are crossed
      {"2{Enter}3{Enter}", 1},
      {"5{Enter}-3{Enter}", 1},
      {"2{Enter}-3{Enter}", 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    TwoPartFixture f;
    ASSERT_EQ(f.Type(c.keys), End::Returned);
    EXPECT_EQ(f.d.FF, c.verdict);
  }
  TwoPartFixture f;
  ASSERT_EQ(f.Type("2-{Enter}3{Enter}"), End::Returned);
  EXPECT_TRUE(f.Traced(EditorFixture::Line(512, 576, 544, 603, 8)));
  EXPECT_TRUE(f.Traced(EditorFixture::Line(512, 603, 544, 576, 8)));
}

// A crossed part restarted with Ctrl+L no longer counts.
TEST(EditorCommit, CtrlLForgetsTheCrossesOfTheAnswerItDrops) {
  TwoPartFixture f;
  ASSERT_EQ(f.Type("9{Enter}{Ctrl-L}2{Enter}-3{Enter}"), End::Returned);
  EXPECT_EQ(f.d.FF, 2);
}

TEST(EditorCommit, APartInItsAlternativeFormIsCarriedOnAsExpected) {
  TwoPartFixture f;
  f.d.TKAI_sa(2, 2) = "-03";
  ASSERT_EQ(f.Type("2{Enter}-03{Enter}"), End::Returned);
  EXPECT_EQ(f.d.KKAI_sa(2), "-3");
  EXPECT_EQ(f.d.FF, 2);
}

TEST(EditorCommit, AOnePartAnswerGetsNoPartMarkAndItsUnitBehindIt) {
  EditorFixture f;
  f.Accept("12");
  f.d.TANI_sa(1) = "cm"_sj;
  ASSERT_EQ(f.Type("12{Enter}"), End::Returned);
  for (const auto& l : f.Lines("CIRCLE")) EXPECT_EQ(l.find("\t15\t8\t"), std::string::npos);
  EXPECT_TRUE(f.Traced(EditorFixture::Text(528, 576, 15, "ｃ")));
  EXPECT_TRUE(f.Traced(EditorFixture::Text(544, 576, 15, "ｍ")));
  EXPECT_EQ(f.d.FF, 2);
}

TEST(EditorCommit, EnterOnAnEmptySecondPartDoesNothing) {
  TwoPartFixture f;
  ASSERT_EQ(f.Type("2{Enter}{Enter}{Enter}"), End::Waiting);
  EXPECT_EQ(f.d.KOTAE_SU1, 1);
  EXPECT_EQ(f.d.X, 560);
}

// "^" then F12 draws a raised "!" and no sign; Enter closes that root like any other
// instead of leaving the editor with the part uncommitted.
TEST(EditorCommit, EnterAfterARaisedTallRootKeyClosesTheRoot) {
  TwoPartFixture f;
  ASSERT_EQ(f.Type("a^{F12}{Enter}"), End::Waiting);
  EXPECT_EQ(f.d.NROOT, 0);
  EXPECT_EQ(f.d.KOTAE_SU1, 2);
  EXPECT_EQ(f.d.AINP_s, "a!");
  ASSERT_EQ(f.Type("a^{F12}{Enter}{Enter}"), End::Waiting);
  EXPECT_EQ(f.d.KOTAE_SU1, 1);
  EXPECT_EQ(f.d.KKAI_sa(1), "a!");
}

TEST(EditorCommit, EnterClosesAnOpenRootBeforeItCommits) {
  struct Case {
    const char* keys;
    float parts_left;
  };
  const Case cases[] = {
      {"x{F3}2{Enter}", 2}, {"x{F3}2{Enter}{Enter}", 1},
      {"{F12}a{Enter}", 2}, {"{F12}a{Enter}{Enter}", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    TwoPartFixture f;
    ASSERT_EQ(f.Type(c.keys), End::Waiting);
    EXPECT_EQ(f.d.KOTAE_SU1, c.parts_left);
    EXPECT_EQ(f.d.NROOT, 0);
  }
}

}  // namespace
