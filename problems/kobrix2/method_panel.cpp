/*
 * Draws the method panel: the shared multiply-divide rules head, then the bracket rule and its
 * formula.
 */
#include "problems/kobrix2/method_panel.h"

#include "framework/problem/rule_panel.h"
#include "problems/kobrix2/members.h"
#include "screen/cp932.h"

namespace kobrix2 {

void DrawMethodPanel(drill::Drill& d) {
  static const drill::PanelLine kTail[] = {
      {48, 99, 13, "③ ( )があるときは、分配法則を利用してかっこをはずす"_sj},
      {112, 126, 11, "m(a+b)=ma+mb"_sj},
  };
  Members& m = M(d);
  // Stored in the members; both draws place their text from this origin.
  m.XI = 16;
  m.YI = 108;
  drill::DrawMultiplyDivideRulesHead(d, m.XI, m.YI);
  drill::DrawPanelLines(d, m.XI, m.YI, kTail);
}

}  // namespace kobrix2
