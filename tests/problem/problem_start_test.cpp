// The problem start every program shares (frame, grid, hand-over to the attempt loop, answer
// slots), the rule-panel lines and a set's own members.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "framework/problem/problem_start.h"
#include "framework/problem/program_members.h"
#include "framework/problem/rule_panel.h"
#include "framework/shell/empty_slot.h"
#include "framework/shell/shell.h"
#include "screen/cp932.h"
#include "tests/support/drill_fixture.h"
#include "tests/support/trace_text.h"

namespace {

using drilltest::DrillFixture;
using drilltest::LineAt;

// Exercises the problem start every program shares, on a fresh DrillFixture per test: each routine
// is called on the fixture's Drill and judged by the fields it leaves and by the drawing trace it
// records. OpenProblem resets the answer parts and draws the frame, SetProblemGrid lays out the
// columns X(31..34) and rows Y(31..) that later lines are placed on, and CloseProblem joins the
// parts and hands control to the attempt loop. The answer-slot, rule-panel, per-program member and
// slot-table routines are checked in the same way. The slot-table tests also use compile-time
// checks, so a table that cannot hold its list fails to build rather than fail at run time.
TEST(ProblemStart, OpenProblemEmptiesThePartsButLeavesAlternativesAndLabelZero) {
  DrillFixture f;
  // Every slot gets a non-empty value so the checks below can tell the cleared columns (TKAI
  // column 1, TANI, KKAI) from the kept one (TKAI column 2).
  for (int k = 1; k <= 5; ++k) {
    f.d.TKAI_sa(k, 1) = "old";
    f.d.TKAI_sa(k, 2) = "alt";
    f.d.TANI_sa(k) = "u";
    f.d.KKAI_sa(k) = "typed";
  }
  // Index 0 of TANI and TKAI2_s are set outside the loop because OpenProblem must leave both
  // untouched.
  f.d.TANI_sa(0) = "label";
  f.d.TKAI2_s = "third";
  // IM takes the 9 and WX2/WY2 the last two arguments, while WX1 = 48, WY1 = 63 and CCC1 = 7 are
  // fixed by OpenProblem whatever is passed.
  drill::OpenProblem(f.d, 9, 448, 99);
  EXPECT_EQ(f.d.IM, 9);
  EXPECT_EQ(f.d.CCC1, 7);
  EXPECT_EQ(f.d.WX1, 48);
  EXPECT_EQ(f.d.WY1, 63);
  EXPECT_EQ(f.d.WX2, 448);
  EXPECT_EQ(f.d.WY2, 99);
  for (int k = 1; k <= 5; ++k) {
    EXPECT_EQ(f.d.TKAI_sa(k, 1), "");
    EXPECT_EQ(f.d.TKAI_sa(k, 2), "alt");
    EXPECT_EQ(f.d.TANI_sa(k), "");
    EXPECT_EQ(f.d.KKAI_sa(k), "");
  }
  EXPECT_EQ(f.d.TANI_sa(0), "label");
  EXPECT_EQ(f.d.TKAI2_s, "third");
  // Each trace line is a LINE call with its arguments separated by tabs; this one is a filled box
  // in colour 0 from y 54 to the screen's bottom right.
  EXPECT_TRUE(f.Traced("LINE\t0\t54\t1440\t900\t0\t2\t0\t0")) << "work area cleared";
  // The frame runs four pixels beyond the question's rows on each side (63 − 4 = 59, 99 + 4 =
  // 103), while its x ends are WX1 and WX2.
  EXPECT_TRUE(f.Traced("LINE\t48\t59\t448\t103\t13\t2\t2\t0")) << "question frame";
}

TEST(ProblemStart, GridColumnsAndRowsAtEitherStep) {
  struct Case {
    float step;
    float rows[6];
  };
  // Columns lie 320 apart from 64, and rows run from 288 in the given step: 288 + 36·i or 288 +
  // 54·i.
  const Case cases[] = {{36, {288, 324, 360, 396, 432, 468}}, {54, {288, 342, 396, 450, 504, 558}}};
  for (const Case& c : cases) {
    DrillFixture f;
    drill::SetProblemGrid(f.d, c.step);
    const float xs[] = {64, 384, 704, 1024};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(f.d.X_a(31 + i), xs[i]);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(f.d.Y_a(31 + i), c.rows[i]) << "step " << c.step;
    // With no last index given, only Y(31..36) are written and Y(37) keeps its zero.
    EXPECT_EQ(f.d.Y_a(37), 0) << "six rows unless more are asked for";
  }
  DrillFixture f;
  // The third argument moves the first row to 234 and the fourth makes 38 the last row index, so
  // Y(31..38) get 234 + 36·i: eight rows.
  drill::SetProblemGrid(f.d, 36, 234, 38);
  const float rows[] = {234, 270, 306, 342, 378, 414, 450, 486};
  for (int i = 0; i < 8; ++i) EXPECT_EQ(f.d.Y_a(31 + i), rows[i]) << "from 234, eight rows";
}

TEST(ProblemStart, GridColumnsFoldBackOntoTheFirst) {
  using C = drill::GridColumn;
  struct Case {
    drill::GridColumns columns;
    float xs[4];
  };
  // Each GridColumns entry sets one of X(32..34): First goes back to X(31) = 64 and Next steps 320
  // on from the column before, so {Next, First, Next} gives 64, 384, 64, 384.
  const Case cases[] = {{{C::Next, C::First, C::Next}, {64, 384, 64, 384}},
                        {{C::First, C::First, C::Next}, {64, 64, 64, 384}},
                        {{C::Next, C::Next, C::First}, {64, 384, 704, 64}}};
  for (const Case& c : cases) {
    DrillFixture f;
    // A last row index of 36 keeps six rows, so Y(36) = 288 + 5·54 = 558 however the columns fold.
    drill::SetProblemGrid(f.d, 54, 288, 36, c.columns);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(f.d.X_a(31 + i), c.xs[i]) << "X(" << 31 + i << ")";
    EXPECT_EQ(f.d.Y_a(36), 558) << "rows as without a fold";
  }
}

TEST(ProblemStart, CloseProblemJoinsThePartsSetsTheThirdFormAndHandsOver) {
  DrillFixture f;
  f.d.TKAI2_s = "left over";
  f.d.TKAI1_s = "mk";
  f.d.KAI = 3;
  const char* parts[] = {"1", "", "x", "", "y"};
  for (int k = 1; k <= 5; ++k) f.d.TKAI_sa(k, 1) = parts[k - 1];
  // The parts are joined in order with the empty ones adding nothing: "1" + "" + "x" + "" + "y" =
  // "1xy"; TKAI1_s is kept, KAI goes back to 0 and the second argument becomes TKAI2_s.
  EXPECT_EQ(drill::CloseProblem(f.d, "-3,3", "").entry, drill::AttemptLoop);
  EXPECT_EQ(f.d.SKAI_s, "1xy");
  EXPECT_EQ(f.d.TKAI1_s, "mk");
  EXPECT_EQ(f.d.TKAI2_s, "-3,3");
  EXPECT_EQ(f.d.KAI, 0);
  EXPECT_TRUE(drilltest::TextOps(f.trace).empty()) << "an empty guidance draws nothing";

  // The first call's trace is dropped so LineAt below can find only what the second call draws.
  f.TakeTrace();
  // kNoThirdForm empties TKAI2_s, and a non-empty guidance is drawn in colour 11 at x 432, y 536.
  drill::CloseProblem(f.d, drill::kNoThirdForm, "項と項の間は,で区切る"_sj);
  EXPECT_EQ(f.d.TKAI2_s, "") << "no third form replaces the last one";
  EXPECT_EQ(LineAt(f.trace, 432, 536, 11).first_x, 432) << "guidance above the answer line";
}

TEST(ProblemStart, AnswerSlotsAndStoredAnswersInTypedForm) {
  DrillFixture f;
  drill::SetAnswerSlots(f.d, " ① "_sj, "　　"_sj, " ");
  // With one answer slot, both KOTAE_SU and KOTAE_SU1 become 1 and the first string is kept whole
  // as the label in TANI(0).
  EXPECT_EQ(f.d.KOTAE_SU, 1);
  EXPECT_EQ(f.d.KOTAE_SU1, 1);
  EXPECT_EQ(f.d.TANI_sa(0), " ① "_sj);
  EXPECT_EQ(f.d.TANI_sa(3), " 　"_sj);
  EXPECT_EQ(f.d.TANI_sa(4), " 　"_sj);

  // The first form carries display markers around the stacked fraction; only its typed text "a/7"
  // goes to TKAI(1,1), while the second form fills both TKAI(1,2) and TKAI1_s.
  drill::StoreAnswers(f.d, "ﾀa/7ﾀ"_sj, "1/7a");
  EXPECT_EQ(f.d.TKAI_sa(1, 1), "a/7") << "the stacked fraction in typed form";
  EXPECT_EQ(f.d.TKAI_sa(1, 2), "1/7a");
  EXPECT_EQ(f.d.TKAI1_s, "1/7a");
}

TEST(RulePanel, MultiplyDivideHeadIsThreeLinesFromTheOrigin) {
  DrillFixture f;
  // From the origin (16, 108) the title falls at (48, 117) and the rules at rows 153 and 180, 36
  // and then 27 pixels apart.
  drill::DrawMultiplyDivideRulesHead(f.d, 16, 108);
  EXPECT_EQ(LineAt(f.trace, 48, 117, 11).text, "＜文字式と数の乗法・除法＞");
  EXPECT_EQ(LineAt(f.trace, 64, 153, 13).text, "①かける順序を変えて、数どうしを計算する");
  EXPECT_EQ(LineAt(f.trace, 64, 180, 11).text, "②分数の形に表し、約分する");
  EXPECT_EQ(LineAt(f.trace, 96, 153, 13).first_x, 96) << "one empty cell after ①";
  // A first_x of −1 means LineAt found nothing on that row; row 207 is where a third rule would
  // be, 27 below rule ②.
  EXPECT_EQ(LineAt(f.trace, 0, 207, 13).first_x, -1) << "nothing below rule ②";
  EXPECT_EQ(f.d.CCC1, 11);
}

// Two distinct member types, so MembersOf can be asked for one type after the Drill already holds
// the other.
struct OneSet : drill::ProgramMembers {
  float XI = 5;
};
struct OtherSet : drill::ProgramMembers {};

TEST(ProgramMembers, MadeOnFirstUseAndRefusedForAnotherProgram) {
  DrillFixture f;
  drill::MembersOf<OneSet>(f.d).XI = 16;
  // MembersOf builds the members on its first call and returns the same object afterwards, so the
  // 16 written above is read back.
  EXPECT_EQ(drill::MembersOf<OneSet>(f.d).XI, 16) << "the same members on every use";
  EXPECT_THROW(drill::MembersOf<OtherSet>(f.d), std::logic_error);
  // Replacing the Drill's members with an OtherSet makes that type the valid one, and MembersOf
  // then stops throwing for it.
  f.d.program.reset(drill::MakeMembers<OtherSet>());
  EXPECT_NO_THROW(drill::MembersOf<OtherSet>(f.d));
}

}  // namespace

namespace {

// Two start functions with different entries let the test tell the first and second slots apart;
// NoHook fills the three hook positions.
drill::Next FirstStart(drill::Drill&) { return drill::Goto(drill::AttemptLoop); }
drill::Next SecondStart(drill::Drill&) { return drill::Goto(drill::FinishProblem); }
void NoHook(drill::Drill&) {}

// Whether a list of n problems makes a slot table (a list too long for it must not compile).
template <size_t n>
constexpr bool MakesSlotTable = requires(const drill::Slot (&list)[n]) { drill::ProblemSlotTable(list); };
// Lists of 1 to 24 problems make a table; 25 or more do not compile.
static_assert(MakesSlotTable<1> && MakesSlotTable<24>);
static_assert(!MakesSlotTable<25> && !MakesSlotTable<40>);

TEST(ProblemSlots, ProblemsFillTheFirstSlotsAndEmptyStubsTheRest) {
  const drill::SlotTable table = drill::ProblemSlotTable(
      {{FirstStart, NoHook, NoHook, NoHook}, {SecondStart, NoHook, NoHook, NoHook}});
  // Slots are numbered from 1, so the two listed starts land in slots 1 and 2.
  EXPECT_EQ(table.problems, 2);  // the count is the list's length
  EXPECT_EQ(table.slot[1].start, FirstStart);
  EXPECT_EQ(table.slot[2].start, SecondStart);
  DrillFixture f;
  for (int k = 3; k <= 24; ++k) {
    ASSERT_NE(table.slot[k].start, nullptr) << k;
    // Every unused slot holds a start that goes back to the title menu and sets IM to the number
    // of its slot.
    EXPECT_EQ(table.slot[k].start(f.d).entry, drill::TitleMenu) << k;
    EXPECT_EQ(f.d.IM, k);
  }
}

TEST(ProblemSlots, TwentyFourProblemsFillEverySlotAndNoMoreAreTaken) {
  drill::Slot list[24];
  for (drill::Slot& s : list) s = {FirstStart, NoHook, NoHook, NoHook};
  list[23].start = SecondStart;
  const drill::SlotTable table = drill::ProblemSlotTable(list);
  EXPECT_EQ(table.problems, 24);
  EXPECT_EQ(table.slot[24].start, SecondStart);
  // The routine under the list check refuses a count the table cannot hold.
  drill::Slot more[25] = {};
  // FillSlotTable is the run-time check under the compile-time one: both 25 and 0 are refused with
  // a RuntimeError.
  EXPECT_THROW(drill::FillSlotTable(more, 25), scr::RuntimeError);
  EXPECT_THROW(drill::FillSlotTable(more, 0), scr::RuntimeError);
}

}  // namespace
