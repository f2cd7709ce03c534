// varlum2 problems 1 to 7, which ask for described quantities as expressions and for the
// meaning of expressions: what each start stores and shows, how typed answers are judged
// through the real attempt loop, editor and judge, and what the hooks draw.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "problems/varlum2/conventions.h"
#include "problems/varlum2/members.h"
#include "problems/varlum2/problems.h"
#include "screen/cp932.h"
#include "tests/support/trace_text.h"
#include "tests/varlum2/varlum2_fixture.h"

namespace {

using drilltest::DrawnAt;
using drilltest::LineAt;
using drilltest::TextOps;
using drilltest::ExpectVerdicts;
using varlum2test::Pick;
using varlum2test::StartOf;
using varlum2test::Varlum2Fixture;

// True when text starts with head; rfind from position 0 can only match at the very start.
bool Begins(const std::string& text, const std::string& head) { return text.rfind(head, 0) == 0; }

// Draws in start order. Problems 1 and 2: n/10 1..9, m/100 1..3, p/10 90..109, q/100 5..8.
std::vector<float> Prices(int n, int m, int p, int q) {
  // The last two numbers of each Pick match the ranges above (9 values from 1, 20 from 90). The
  // starts scale the draws, so n 3 and m 2 give problem 1's 30x+200.
  return {Pick(n, 9, 1), Pick(m, 3, 1), Pick(p, 20, 90), Pick(q, 4, 5)};
}
// Speed 2..5, Percent 31..50 and Discount 2..6 never share a value.
std::vector<float> Speed(int n) { return {Pick(n, 4, 2)}; }
std::vector<float> Percent(int p) { return {Pick(p, 20, 31)}; }
std::vector<float> Discount(int k) { return {Pick(k, 5, 2)}; }
// Problem 7: n 3..10, m 2..7, p 60..68, then the picks of the two prices (1..3, 1..2) and of
// the two times.
std::vector<float> Meanings(int n, int m, int p, int price1, int price2, int time1, int time2) {
  // With price picks 1 and 1 the question's letters are a and b; with time picks 1 and 1 they are
  // x and y.
  return {Pick(n, 8, 3),      Pick(m, 6, 2),      Pick(p, 9, 60),    Pick(price1, 3, 1),
          Pick(price2, 2, 1), Pick(time1, 3, 1), Pick(time2, 2, 1)};
}

// --- What each start stores ----------------------------------------------------------------

struct Stored {
  int problem;
  // Values handed to the headless screen, in the order the start draws them.
  std::vector<float> draws;
  // Expected SKAI_s, TKAI1_s and TKAI2_s, each empty where a problem stores none, and the first
  // two TANI_sa entries.
  std::string skai, tkai1, tkai2, label, unit;  // label and unit in UTF-8
};

TEST(Varlum2Problems1To7, EachStartStoresItsAnswersLabelAndUnit) {
  // Problem 5 stores the percent both reduced and as a decimal: 35 gives 35/100 = 7/20 and 0.35,
  // while 31 does not reduce. Problem 6 stores the share paid: 2 off gives 8/10 = 4/5, and only 5
  // off adds x/2.
  const Stored kStored[] = {
      {1, Prices(3, 2, 90, 5), "30x+200", "200+30x", "", " ① ", "(円)　　"},
      {2, Prices(9, 3, 109, 8), "1090a+800b", "800b+1090a", "", "  ", "(円)　　"},
      {3, Speed(2), "2x", "xq", "", "  ", "(km)　　"},
      {4, Speed(4), "y/4", "1/4y", "", "  ", "(時間)　"},
      {5, Percent(35), "7/20a", "0.35a", "", "  ", "(m^2)　　"},
      {5, Percent(31), "31/100a", "0.31a", "", "  ", "(m^2)　　"},
      {5, Percent(48), "12/25a", "0.48a", "", "  ", "(m^2)　　"},
      {6, Discount(2), "4/5x", "0.8x", "", "  ", "(円)　　"},
      {6, Discount(3), "7/10x", "0.7x", "", "  ", "(円)　　"},
      {6, Discount(5), "1/2x", "0.5x", "x/2", "  ", "(円)　　"},
      {6, Discount(6), "2/5x", "0.4x", "", "  ", "(円)　　"},
      {7, Meanings(5, 3, 65, 1, 1, 1, 1), "", "1", "", "  ", "　　"},
  };
  for (const Stored& c : kStored) {
    SCOPED_TRACE("problem " + std::to_string(c.problem) + ", " + c.skai);
    // Each row gets a fresh fixture, because problems 5 and 6 redraw a number equal to their last
    // one, so a shared state would change the next row's draw.
    Varlum2Fixture f;
    // Preset so that the empty TKAI2_s expected below proves the start overwrites it.
    f.d.TKAI2_s = "left over";
    f.screen.ScriptRandom(c.draws);
    // The start hands on to the attempt loop, which judges the typed answers.
    EXPECT_EQ(StartOf(c.problem)(f.d).entry, &drill::AttemptLoop);
    EXPECT_EQ(f.d.IM, c.problem);
    // KAI counts attempts (it is 1 after a first wrong answer in the tests below), so a start sets
    // it back to 0.
    EXPECT_EQ(f.d.KAI, 0);
    EXPECT_EQ(f.d.KOTAE_SU, 1);
    EXPECT_EQ(f.d.SKAI_s, c.skai);
    EXPECT_EQ(f.d.TKAI1_s, c.tkai1);
    EXPECT_EQ(f.d.TKAI2_s, c.tkai2);
    // TANI_sa holds the program's own encoding, so it goes through ToUtf8 before it is compared
    // with the UTF-8 literals.
    EXPECT_EQ(scr::ToUtf8(f.d.TANI_sa(0)), c.label);
    EXPECT_EQ(scr::ToUtf8(f.d.TANI_sa(1)), c.unit);
    // Two ASCII spaces are the same bytes in both encodings, so no conversion is needed.
    EXPECT_EQ(f.d.TANI_sa(2), "  ");
  }
}

// --- How typed answers are judged ----------------------------------------------------------

TEST(Varlum2Problems1To7, TypedAnswersAreJudgedExactly) {
  // Matching is exact text. Both term orders pass because both are stored, but *, a capital X, x30
  // or any trailing text fails.
  ExpectVerdicts(varlum2::Program(), StartOf(1), Prices(3, 2, 90, 5),
                 {{"30x+200", true}, {"200+30x", true}, {"30*x+200", false}, {"30X+200", false},
                  {"x30+200", false}, {"30x+200en", false}});
  ExpectVerdicts(varlum2::Program(), StartOf(2), Prices(1, 1, 109, 8),
                 {{"1090a+800b", true}, {"800b+1090a", true}, {"800a+1090b", false}});
  // The unit, bracketed or not, is no part of an answer.
  ExpectVerdicts(varlum2::Program(), StartOf(3), Speed(2),
                 {{"2x", true}, {"xq", true}, {"x2", false}, {"2*x", false}, {"2X", false},
                  {"2xkm", false}, {"2x(km)", false}});
  // F1 starts a stacked fraction with the denominator first; Enter moves to the numerator and
  // Enter again leaves it. In the fourth case y follows the fraction, giving 1/4y. The equal 0.25y
  // fails because problem 4 stores no decimal.
  ExpectVerdicts(varlum2::Program(), StartOf(4), Speed(4),
                 {{"y/4", true},
                  {"{F1}4{Enter}y{Enter}", true},
                  {"1/4y", true},
                  {"{F1}4{Enter}1{Enter}y", true},
                  {"4/y", false},
                  {"0.25y", false},
                  {"1/4*y", false},
                  {"y*1/4", false}});
  // Only the reduced fraction or the decimal with its leading zero passes, even though 35/100a,
  // .35a and 7a/20 name the same area.
  ExpectVerdicts(varlum2::Program(), StartOf(5), Percent(35),
                 {{"7/20a", true},
                  {"{F1}20{Enter}7{Enter}a", true},
                  {"0.35a", true},
                  {"35/100a", false},
                  {".35a", false},
                  {"7a/20", false}});
  // x/2 is stored only when the discount is 5, so below it fails for a discount of 2.
  ExpectVerdicts(varlum2::Program(), StartOf(6), Discount(5),
                 {{"1/2x", true}, {"0.5x", true}, {"x/2", true}, {"5/10x", false}});
  ExpectVerdicts(varlum2::Program(), StartOf(6), Discount(2),
                 {{"4/5x", true}, {"0.8x", true}, {"x/2", false}});
  // Only the digit 1 passes, not even +1.
  ExpectVerdicts(varlum2::Program(), StartOf(7), Meanings(5, 3, 65, 1, 1, 1, 1),
                 {{"1", true}, {"0", false}, {"5a", false}, {"+1", false}});
}

// --- Problems 1 to 4: questions and worked lines -------------------------------------------

TEST(Varlum2Problem01, QuestionInTheFrameAndTheWorkedLinesAfterARightAnswer) {
  Varlum2Fixture f;
  f.screen.ScriptRandom(Prices(3, 2, 90, 5));
  // FirstAttemptRight runs the start with the keys and must report the first attempt right; the
  // hooks' drawing is then read from f.trace.
  ASSERT_TRUE(f.FirstAttemptRight(varlum2::Problem01, "30x+200{Enter}"));
  EXPECT_TRUE(f.Traced("LINE\t48\t59\t800\t148\t13\t2\t2\t0")) << "question frame";
  // LineAt reads the text drawn at a point in a colour; answer lines here use colour 13 and the
  // others 15.
  EXPECT_EQ(LineAt(f.trace, 64, 72, 15).text, "次の数量を表す式を書きなさい。");
  const auto question = LineAt(f.trace, 64, 108, 15);
  EXPECT_EQ(question.text, "①１個３０円のミカンχ個を２００円の箱に入れてもらったときの代金");
  EXPECT_EQ(question.first_x, 64);
  // Worked lines step down 36 px from row 288 (324, 360, then the answer at 396) and are indented
  // to x 80 after the first.
  EXPECT_EQ(LineAt(f.trace, 48, 288, 15).text, "①（ミカンの代金）＝３０×χ（円）");
  EXPECT_EQ(LineAt(f.trace, 80, 324, 15).text, "箱代２００円を加えるから");
  EXPECT_EQ(LineAt(f.trace, 80, 360, 15).text, "３０×χ＋２００");
  const auto answer = LineAt(f.trace, 80, 396, 13);
  EXPECT_EQ(answer.text, "＝３０χ＋２００（円）");
  EXPECT_EQ(answer.first_x, 80);
}

TEST(Varlum2Problem02, WrongAnswersShowTheHintThenTheStep) {
  Varlum2Fixture f;
  f.screen.ScriptRandom(Prices(1, 1, 109, 8));
  // A wrong answer that swaps the coefficients between the letters.
  f.Run(varlum2::Problem02, "800a+1090b{Enter}");
  EXPECT_EQ(f.d.KAI, 1);
  EXPECT_EQ(LineAt(f.trace, 64, 108, 15).text,
            "大人１０９０円のチケットａ枚と、子ども８００円のチケットｂ枚の代金");
  // TakeTrace splits off what has been drawn so far, so later checks see one attempt's drawing.
  const auto first = f.TakeTrace();
  // The hint line is found one 16 px cell in from 48, because it begins with a blank.
  EXPECT_TRUE(DrawnAt(first, 64, 288, 15)) << "the hint's first line begins with a blank";
  EXPECT_TRUE(DrawnAt(first, 80, 324, 15));
  EXPECT_FALSE(DrawnAt(first, 80, 360, 15)) << "the step waits for the second attempt";

  // At KAI 2 the step is drawn, at row 432, lower than problem 1's step at 360.
  f.Run(drill::AttemptLoop, "1090a{Enter}");
  const auto second = f.TakeTrace();
  EXPECT_EQ(f.d.KAI, 2);
  EXPECT_EQ(LineAt(second, 80, 432, 15).text, "１０９０×ａ＋８００×ｂ");
  EXPECT_FALSE(DrawnAt(second, 80, 468, 13)) << "the answer waits for the third attempt";

  // A third wrong answer; only now does the answer line appear at 468.
  f.Run(drill::AttemptLoop, "0{Enter}");
  EXPECT_EQ(LineAt(f.trace, 80, 468, 13).text, "＝１０９０ａ＋８００ｂ（円）");
}

TEST(Varlum2Problems03And04, QuestionsAndWorkedAnswers) {
  Varlum2Fixture f3;
  f3.screen.ScriptRandom(Speed(3));
  // Speed(3) stores 3x and xq, so the second form passes.
  ASSERT_TRUE(f3.FirstAttemptRight(varlum2::Problem03, "xq{Enter}"));
  EXPECT_EQ(LineAt(f3.trace, 64, 108, 15).text, "時速３ｋｍでχ時間歩いたときの道のり");
  EXPECT_EQ(LineAt(f3.trace, 48, 288, 15).text, "①（道のり）＝（速さ）×（時間）");
  EXPECT_EQ(LineAt(f3.trace, 80, 324, 15).text, "３×χ");
  EXPECT_FALSE(DrawnAt(f3.trace, 80, 360, 15)) << "row 360 stays empty";
  EXPECT_EQ(LineAt(f3.trace, 80, 396, 13).text, "＝３χ　　（ｋｍ）");

  // Problem 4's taller frame holds the question lower down; its answer is a stacked y/n.
  Varlum2Fixture f4;
  f4.screen.ScriptRandom(Speed(4));
  ASSERT_TRUE(f4.FirstAttemptRight(varlum2::Problem04, "y/4{Enter}"));
  EXPECT_TRUE(f4.Traced("LINE\t48\t59\t800\t184\t13\t2\t2\t0"));
  // Here the question starts at row 126, not 108.
  EXPECT_EQ(LineAt(f4.trace, 64, 126, 15).text,
            "ｙｋｍ離れた町まで、時速４ｋｍで歩いたときにかかった時間");
  EXPECT_EQ(LineAt(f4.trace, 80, 324, 15).text, "ｙ÷４");
  EXPECT_FALSE(DrawnAt(f4.trace, 80, 360, 15));
  // The stacked answer is three text ops in colour 13 at x 96, one cell past the = at 80: y sits
  // 12 px above row 396, the bar sits on it, and 4 sits 16 px below.
  bool numerator = false, bar = false, denominator = false;
  for (const auto& op : TextOps(f4.trace)) {
    if (op.colour != 13) continue;
    numerator |= op.x == 96 && op.y == 384 && op.text == "ｙ";
    bar |= op.x == 96 && op.y == 396 && op.text == "―";
    denominator |= op.x == 96 && op.y == 412 && op.text == "４";
  }
  EXPECT_TRUE(numerator && bar && denominator) << "=y/4 stacked at (80, 396)";
}

// --- Problems 5 and 6 ----------------------------------------------------------------------

TEST(Varlum2Problem05, ADrawnFortyOrFiftyShowsOneMore) {
  struct Bump {
    int drawn, shown;
    const char* digits;
  };
  // Only 40 and 50 are raised by one; 39, next to 40, stays as drawn.
  const Bump kBumps[] = {{40, 41, "４１"}, {50, 51, "５１"}, {39, 39, "３９"}};
  for (const auto& [drawn, shown, digits] : kBumps) {
    Varlum2Fixture f;
    f.screen.ScriptRandom(Percent(drawn));
    f.Run(varlum2::Problem05);
    // T_a(1) and FMAESU both hold the shown number, and the next run compares its draw against it.
    EXPECT_EQ(f.d.T_a(1), shown);
    EXPECT_EQ(varlum2::M(f.d).FMAESU, shown);
    // The decimal form is built from the shown number, so a drawn 40 gives 0.41.
    EXPECT_EQ(f.d.T_sa(2), "0." + std::to_string(shown));
    EXPECT_EQ(LineAt(f.trace, 64, 108, 15).text,
              std::string("ａｍ2の土地の") + digits + "％の面積")
        << "the 2 raised, one-byte";
  }
  // A drawn 40 is judged as 41: 41/100a (which does not reduce) and 0.41a pass, while 0.40a fails.
  ExpectVerdicts(varlum2::Program(), StartOf(5), Percent(40),
                 {{"41/100a", true}, {"0.41a", true}, {"0.40a", false}});
}

// A run of problem 5 or 6 draws again while the number equals the last one either drew; the
// two problems' numbers never meet, so 5, 6, 5 may show the first number again.
TEST(Varlum2Problems05And06, NeitherRepeatsItsLastNumberAtOnce) {
  {
    Varlum2Fixture f;
    f.screen.ScriptRandom(Percent(40));
    f.Run(varlum2::Problem05);
    // The last shown number was 41. The draw 41 repeats it and 40 becomes 41 again, so 35 is the
    // first draw kept.
    f.screen.ScriptRandom({Pick(41, 20, 31), Pick(40, 20, 31), Pick(35, 20, 31)});
    EXPECT_TRUE(f.FirstAttemptRight(varlum2::Problem05, "7/20a{Enter}"));
    EXPECT_EQ(f.d.T_a(1), 35) << "41, and a drawn 40 shown as 41, are drawn again";
    EXPECT_EQ(f.d.TKAI1_s, "0.35a");
  }
  {
    Varlum2Fixture f;
    f.screen.ScriptRandom(Percent(35));
    f.Run(varlum2::Problem05);
    f.screen.ScriptRandom(Discount(4));
    f.Run(varlum2::Problem06);
    // The last draw was 4, so two draws of 4 are dropped and 3 is kept.
    f.screen.ScriptRandom({Pick(4, 5, 2), Pick(4, 5, 2), Pick(3, 5, 2)});
    f.Run(varlum2::Problem06);
    // T_a(21) holds problem 6's number.
    EXPECT_EQ(f.d.T_a(21), 3);
    f.screen.ScriptRandom(Percent(35));
    // FMAESU now holds 3, which no percent in 31..50 can equal, so 35 is kept again.
    f.Run(varlum2::Problem05);
    EXPECT_EQ(f.d.T_a(1), 35) << "problem 6 ran in between";
    EXPECT_EQ(varlum2::M(f.d).FMAESU, 35);
  }
}

TEST(Varlum2Problems05And06, WorkedLinesStandOnRowsFiftyFourApart) {
  Varlum2Fixture f5;
  f5.screen.ScriptRandom(Percent(35));
  ASSERT_TRUE(f5.FirstAttemptRight(varlum2::Problem05, "0.35a{Enter}"));
  // X_sa and RAB_sa hold text in the program's encoding, built here through the _sj literal;
  // RAB_sa shows the reduction 35/100 = 7/20.
  EXPECT_EQ(f5.d.X_sa(1), "ﾀ7/20ﾀ"_sj);
  EXPECT_EQ(f5.d.RAB_sa(1), "ﾀ35/100ﾀ=ﾀ7/20ﾀ"_sj);
  EXPECT_TRUE(Begins(LineAt(f5.trace, 48, 288, 15).text, "３５％"));
  EXPECT_TRUE(Begins(LineAt(f5.trace, 80, 342, 15).text, "ａ×"));
  EXPECT_TRUE(Begins(LineAt(f5.trace, 80, 396, 13).text, "＝"));
  // Rows run 288, 342, 396 and on to 504, each 54 px below the last; the decimal form comes last.
  EXPECT_EQ(LineAt(f5.trace, 80, 504, 13).text, "０．３５ａ　　（ｍ2）でもよい");

  Varlum2Fixture f6;
  f6.screen.ScriptRandom(Discount(4));
  // A discount of 4 leaves 10 - 4 = 6 tenths to pay, and 6/10 = 3/5.
  ASSERT_TRUE(f6.FirstAttemptRight(varlum2::Problem06, "3/5x{Enter}"));
  EXPECT_EQ(LineAt(f6.trace, 64, 108, 15).text, "定価がχ円のパソコンを４割引きで買ったときの代金");
  EXPECT_EQ(LineAt(f6.trace, 48, 288, 15).text, "定価の４割引きだから");
  EXPECT_EQ(LineAt(f6.trace, 80, 342, 15).text, "支払った代金は、定価の６割");
  EXPECT_TRUE(Begins(LineAt(f6.trace, 48, 396, 15).text, "６割＝"));
  EXPECT_TRUE(DrawnAt(f6.trace, 80, 450, 15));
  EXPECT_TRUE(DrawnAt(f6.trace, 80, 504, 13));
  // The decimal 0.6x is drawn on the sixth row, at 558.
  EXPECT_EQ(LineAt(f6.trace, 80, 558, 13).text, "０．６χ（円）でもよい");
}

// --- Problem 7 -----------------------------------------------------------------------------

TEST(Varlum2Problem07, ItemsGuidanceAndTheMeaningsOfARightAnswer) {
  Varlum2Fixture f;
  f.screen.ScriptRandom(Meanings(5, 3, 65, 1, 1, 1, 1));
  ASSERT_TRUE(f.FirstAttemptRight(varlum2::Problem07, "1{Enter}"));
  EXPECT_TRUE(f.Traced("LINE\t48\t59\t800\t184\t13\t2\t2\t0"));
  // Price picks 1 and 1 give a and b, and the counts 5 and 3 are n and m.
  EXPECT_EQ(LineAt(f.trace, 64, 108, 15).text, "①②１個ａ円のミカンと１個ｂ円のりんごを買うとき");
  // The running speed is three times p, so 65 gives 195.
  EXPECT_EQ(LineAt(f.trace, 64, 144, 15).text,
            "③④家から、分速６５ｍでχ分歩いた後、分速１９５ｍでｙ分走って学校に行ったとき");
  EXPECT_TRUE(Begins(LineAt(f.trace, 48, 288, 15).text, "①５ａ（円）②５ａ＋３ｂ（円）"));
  EXPECT_EQ(LineAt(f.trace, 1008, 288, 15).text, "④６５χ＋１９５ｙ（ｍ）");
  // The guidance line: 0 asks for the hint, 1 for the answer.
  EXPECT_EQ(LineAt(f.trace, 432, 536, 11).text, "ヒント→０、答え→１");
  EXPECT_EQ(LineAt(f.trace, 80, 324, 13).text, "ミカン５個の代金");
  EXPECT_EQ(LineAt(f.trace, 1040, 324, 15).text, "６５χは、歩いた道のり");
  EXPECT_EQ(LineAt(f.trace, 1040, 360, 13).text, "家から学校までの道のり");
}

TEST(Varlum2Problem07, AWrongAnswerShowsOnlyTheFirstHook) {
  Varlum2Fixture f;
  // Price picks 3 and 1 give c and then a, and time picks 2 and 2 give y and then z; p 68 runs at
  // 204.
  f.screen.ScriptRandom(Meanings(10, 7, 68, 3, 1, 2, 2));
  f.Run(varlum2::Problem07, "0{Enter}");
  EXPECT_EQ(f.d.KAI, 1);
  EXPECT_EQ(f.d.FF, 1);
  EXPECT_TRUE(Begins(LineAt(f.trace, 48, 288, 15).text, "①１０ｃ（円）"));
  // The items stand 320 px apart, at x 48, 368 and 688, with item 4 at 1008 in the test above.
  EXPECT_TRUE(Begins(LineAt(f.trace, 368, 288, 15).text, "②１０ｃ＋７ａ（円）"));
  EXPECT_TRUE(Begins(LineAt(f.trace, 688, 288, 15).text, "③ｙ＋ｚ（分）④６８ｙ＋２０４ｚ（ｍ）"));
  EXPECT_EQ(LineAt(f.trace, 80, 324, 13).text, "ミカン１０個の代金");
  EXPECT_EQ(LineAt(f.trace, 400, 324, 15).text, "７ａは、りんご７個の代金");
  // After one wrong answer, only the first hook's meanings are drawn.
  EXPECT_FALSE(DrawnAt(f.trace, 720, 324, 15)) << "hook 2";
  EXPECT_FALSE(DrawnAt(f.trace, 400, 360, 13)) << "hook 3";
}

// Each pair of picks gives two different letters; the six pairs of picks give the six
// ordered pairs of the three letters.
TEST(Varlum2Problem07, PicksGiveEveryOrderedPairOfDifferentLetters) {
  // Prices take their letters from the first three of abcxyz and times from the first three of
  // xyzabc, as problem 7's questions show.
  for (const char* table : {"abcxyz", "xyzabc"}) {
    std::set<std::string> pairs;
    for (int first = 1; first <= 3; ++first)
      for (int second = 1; second <= 2; ++second) {
        Varlum2Fixture f;
        // The second pick chooses between the two letters left, in table order: a first pick of 3
        // and a second of 1 give c and then a.
        f.screen.ScriptRandom({Pick(first, 3, 1), Pick(second, 2, 1)});
        std::string a, b;
        varlum2::PickTwoLetters(f.d, table, 3, f.d.P, f.d.B, a, b);
        EXPECT_NE(a, b);
        EXPECT_EQ(a, std::string(1, table[first - 1]));
        pairs.insert(a + b);
      }
    // 3 × 2 picks giving 6 different pairs means no two picks give the same pair.
    EXPECT_EQ(pairs.size(), 6u) << table;
  }
}

}  // namespace
