#include "problems/varlum1/rule_panel.h"

#include <span>
#include <string>

#include "framework/problem/rule_panel.h"
#include "problems/varlum1/members.h"
#include "screen/cp932.h"

namespace varlum1 {

void DrawNotationRules(drill::Drill& d, RuleSeven seventh) {
  // The left column from (16, 108), the right from (480, 18): its rows sit 9 px higher than
  // the left's, and rule ⑦ 36 px below rule ⑥ so that the stacked fraction ending rule ⑥
  // keeps clear of it.
  static const drill::PanelLine kLeft[] = {
      {32, 9, 11, "<文字式の表し方>"_sj},
      {48, 45, 13, "①*は省いて書く(a*b=ab)"_sj},
      {48, 72, 11, "②文字はa,b,c…順に書く(ba→ab)"_sj},
      {48, 99, 13, "③文字と数の積では、数を文字の前に書く(2*x=2x)"_sj},
  };
  static const drill::PanelLine kRight[] = {
      {48, 126, 11, "④1と文字の積は1を書かない。(1a=a -1x=-x)"_sj},
      {48, 153, 13, "⑤同じ文字の積は、指数を使って書く(a*a=a^2)"_sj},
      {48, 180, 11, "⑥÷は使わないで、分数の形で書く(x/3=ﾀx/3ﾀ)"_sj},
      {48, 216, 13, "⑦(  )も1つの文字と同じように表す｛3*(x+2)=3(x+2)｝"_sj},
  };
  Members& m = M(d);
  m.XI = 16;
  m.YI = 108;
  drill::DrawPanelLines(d, m.XI, m.YI, kLeft);
  m.XI = 480;
  m.YI = 18;
  const std::span<const drill::PanelLine> right(kRight);
  drill::DrawPanelLines(d, m.XI, m.YI, seventh == RuleSeven::With ? right : right.first(3));
}

}  // namespace varlum1
