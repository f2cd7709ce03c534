#include "problems/kobrix1/product_panel.h"

#include "framework/problem/rule_panel.h"
#include "problems/kobrix1/members.h"
#include "screen/cp932.h"

namespace kobrix1 {

void DrawProductRules(drill::Drill& d, ReciprocalRule reciprocal) {
  // Two blanks before the text, so that it lines up with the text of rules ① and ②.
  static const drill::PanelLine kReciprocal[] = {
      {48, 99, 13, "  分数でわるときは、逆数をかける"_sj},
  };
  Members& m = M(d);
  m.XI = 16;
  m.YI = 108;
  drill::DrawMultiplyDivideRulesHead(d, m.XI, m.YI);
  if (reciprocal == ReciprocalRule::With) drill::DrawPanelLines(d, m.XI, m.YI, kReciprocal);
}

}  // namespace kobrix1
