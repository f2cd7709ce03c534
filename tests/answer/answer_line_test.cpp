// The answer line and one attempt: label placement, the restart with Ctrl+L, what ReadAnswer
// leaves behind, and the small frames.
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/answer/editor_test_fixture.h"

namespace {

using drilltest::EditorFixture;
using End = EditorFixture::End;

struct LabelCase {
  const char* label_utf8;
  float answer_x;  // where "答" is drawn
};

TEST(AnswerLine, TheLabelEndsWhereTypingBegins) {
  const LabelCase cases[] = {{" ① ", 416}, {"  ", 432}, {"", 464}};
  for (const LabelCase& c : cases) {
    SCOPED_TRACE(c.label_utf8);
    EditorFixture f;
    f.d.TANI_sa(0) = scr::ToCp932(c.label_utf8);
    f.d.TANI_sa(1) = "cm"_sj;
    drill::DrawAnswerLine(f.d);
    EXPECT_TRUE(f.Traced(EditorFixture::Box(480, 558, 1600, 630)));
    EXPECT_TRUE(f.Traced(EditorFixture::Text(c.answer_x, 576, 15, "答")));
    EXPECT_TRUE(f.Traced(EditorFixture::Text(656, 576, 15, "ｃ")));
    EXPECT_EQ(f.d.X, 496);
    EXPECT_EQ(f.d.Y, 576);
    EXPECT_EQ(f.d.XW, 480);
    EXPECT_EQ(f.d.YW, 576);
    EXPECT_EQ(f.d.CCC1, 15);
    EXPECT_EQ(f.d.AA_s, "");
  }
}

// A root or a raise left over from the last answer must not reach the label.
TEST(AnswerLine, IsDrawnWithNoRootOrRaisePending) {
  EditorFixture f;
  f.d.NROOT = 1;
  f.d.JYOU = 1;
  drill::DrawAnswerLine(f.d);
  EXPECT_TRUE(f.Traced(EditorFixture::Text(432, 576, 15, "答")));
  for (const auto& l : f.Lines("LINE")) EXPECT_EQ(l, EditorFixture::Box(480, 558, 1600, 630));
  EXPECT_EQ(f.d.NROOT, 0);
  EXPECT_EQ(f.d.JYOU, 0);
}

TEST(AnswerLine, EditorStartsAtTheFirstFieldCell) {
  EditorFixture f;
  ASSERT_EQ(f.Type(""), End::Waiting);
  EXPECT_EQ(f.d.FF, 2);
  EXPECT_EQ(f.d.NROOT, 0);
  EXPECT_EQ(f.d.CCC1, 15);
  EXPECT_EQ(f.d.AAY, 576);
  EXPECT_EQ(f.d.X, 496);
  EXPECT_TRUE(f.Traced(EditorFixture::Disc(504, 584, 15)));
}

// Ctrl+L in the second part: the line is drawn again and the answer begins at part 1.
TEST(AnswerLine, CtrlLStartsTheWholeAnswerAgain) {
  EditorFixture f;
  f.AcceptParts("2", "3");
  f.d.TANI_sa(1) = "　②　"_sj;
  ASSERT_EQ(f.Type("9{Enter}"), End::Waiting);
  EXPECT_EQ(f.d.KOTAE_SU1, 1);
  f.TakeTrace();
  ASSERT_EQ(f.Type("{Ctrl-L}"), End::Waiting);
  EXPECT_TRUE(f.Traced(EditorFixture::Box(480, 558, 1600, 630)));
  EXPECT_EQ(f.d.KOTAE_SU1, 2);
  EXPECT_EQ(f.d.XW, 480);
  EXPECT_EQ(f.d.X, 496);
  EXPECT_EQ(f.d.AINP_s, "");
  ASSERT_EQ(f.Type("2{Enter}3{Enter}"), End::Returned);
  EXPECT_EQ(f.d.FF, 2);
  EXPECT_EQ(f.d.AINP_s, "");
}

// The drill state holds five parts at most: another count fails at once, as a runtime error.
TEST(AnswerLine, AnAnswerPartCountOutsideOneToFiveIsARuntimeError) {
  for (float count : {0.f, -1.f, 6.f, 1.5f}) {
    SCOPED_TRACE(count);
    EditorFixture f;
    f.d.KOTAE_SU = count;
    f.screen.AddKeys("1{Enter}");
    EXPECT_THROW(drill::ReadAnswer(f.d), scr::RuntimeError);
  }
  EditorFixture f;
  f.d.KOTAE_SU = 5;
  for (int k = 1; k <= 5; ++k) f.d.TKAI_sa(k, 1) = std::to_string(k);
  f.d.SKAI_s = "12345";
  ASSERT_EQ(f.Type("1{Enter}2{Enter}3{Enter}4{Enter}5{Enter}"), End::Returned);
  EXPECT_EQ(f.d.FF, 2);
}

TEST(AnswerLine, SmallFramesOutlineThePen) {
  struct Frame {
    void (*draw)(drill::Drill&);
    float x1, y1, x2, y2;
  };
  const Frame frames[] = {{drill::DrawSmallFrame, 96, 198, 136, 218},
                          {drill::DrawSmallFrame2, 96, 201, 136, 215},
                          {drill::DrawSmallFrame3, 96, 199, 128, 217}};
  for (const Frame& fr : frames) {
    EditorFixture f;
    f.d.X = 100;
    f.d.Y = 200;
    fr.draw(f.d);
    const auto lines = f.Lines("LINE");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], "LINE\t" + EditorFixture::N(fr.x1) + "\t" + EditorFixture::N(fr.y1) +
                            "\t" + EditorFixture::N(fr.x2) + "\t" + EditorFixture::N(fr.y2) +
                            "\t15\t1\t-1\t0");
    EXPECT_EQ(f.d.X, 100);
    EXPECT_EQ(f.d.Y, 200);
  }
}

}  // namespace
