// Problems 3 and 4: a distance walked in x hours at n km an hour (nx) and the time needed for
// y km at n km an hour (y/n, or 1/ny), each with its unit behind the answer field.
#include "framework/answer/answer.h"
#include "framework/display/fraction_text.h"
#include "problems/varlum2/conventions.h"
#include "problems/varlum2/problems.h"
#include "screen/cp932.h"

namespace varlum2 {

namespace {

// n, 2 to 5, into T(index); the grid's rows stand 36 px apart.
void OpenSpeedProblem(Drill& d, float k, float wy2, int index) {
  OpenProblem(d, k, 800, wy2);
  d.T_a(index) = d.screen.RND_INT(4, 2);
  drill::NumbersToStrings(d);
  SetProblemGrid(d, 36);
}

}  // namespace

Next Problem03(Drill& d) {
  OpenSpeedProblem(d, 3, 144, 1);
  const std::string& n = d.T_sa(1);
  return FinishDescribed(d, {.question_y = 108,
                             .question = " 時速"_sj + n + "ｋｍで x 時間歩いたときの道のり"_sj,
                             .unit = "(km)　　"_sj,
                             .expected = n + "x",
                             .alternative = "",
                             .xq_too = true});
}

// The question stands lower, in the middle of the taller frame.
Next Problem04(Drill& d) {
  OpenSpeedProblem(d, 4, 180, 21);
  const std::string& n = d.T_sa(21);
  return FinishDescribed(
      d, {.question_y = 126,
          .question = " yｋｍ離れた町まで、時速"_sj + n + "ｋｍで歩いたときにかかった時間"_sj,
          .unit = "(時間)　"_sj,
          .expected = "y/" + n,
          .alternative = "1/" + n + "y"});
}

void Problem03Hint(Drill& d) { DrawRow(d, -16, 31, 15, "① (道のり)=(速さ)*(時間)"_sj); }
void Problem03Step(Drill& d) { DrawWorkedLine(d, 32, 15, d.T_sa(1) + "*x"); }
void Problem03Answer(Drill& d) { DrawWorkedLine(d, 34, 13, "=" + d.T_sa(1) + "x　　  (ｋｍ)"_sj); }

void Problem04Hint(Drill& d) { DrawRow(d, -16, 31, 15, " （時間）＝(道のり)÷(速さ)"_sj); }
// No fraction marker: the "/" shows as the division sign.
void Problem04Step(Drill& d) { DrawWorkedLine(d, 32, 15, "y/" + d.T_sa(21)); }
void Problem04Answer(Drill& d) {
  DrawWorkedLine(d, 34, 13, "=" + drill::StackedFraction("y", d.T_sa(21)) + "　　  (時間)"_sj);
}

}  // namespace varlum2
