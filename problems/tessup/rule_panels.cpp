#include "problems/tessup/rule_panels.h"

#include "framework/problem/rule_panel.h"
#include "problems/tessup/members.h"
#include "screen/cp932.h"

namespace tessup {
namespace {

void DrawPanelAt(drill::Drill& d, float xi, float yi, std::span<const drill::PanelLine> lines) {
  Members& m = M(d);
  m.XI = xi;
  m.YI = yi;
  drill::DrawPanelLines(d, m.XI, m.YI, lines);
}

}  // namespace

void DrawRelationRules(drill::Drill& d, float xi, float yi) {
  // The sentences name a one-byte "a" and a two-byte "ｂ"; 以上 comes before 以下, and rule 1
  // shows the one form only.
  static const drill::PanelLine kRules[] = {
      {32, 9, 11, "<関係を表す式>"_sj},
      {48, 45, 13, "1) aとｂは等しい→a=b"_sj},
      {48, 72, 11, "2) aはｂより小さい→a<b ,b>a"_sj},
      {48, 99, 13, "3) aはｂより大きい→a>b ,b<a"_sj},
      {480, 45, 11, "4) aはｂ以上→a]b ,b[a"_sj},
      {480, 72, 13, "5) aはｂ以下→a[b ,b]a"_sj},
      {480, 99, 11, "6) aはｂ未満→a<b ,b>a"_sj},
  };
  DrawPanelAt(d, xi, yi, kRules);
}

void DrawSideNames(drill::Drill& d) {
  static const drill::PanelLine kNames[] = {
      {32, 9, 11, "<左辺、右辺、両辺>"_sj},
      {48, 45, 13, "1) 左辺…等号(=)または、不等号(<>[])の左側の式"_sj},
      {48, 72, 11, "2) 右辺…等号(=)または、不等号(<>[])の右側の式"_sj},
      {48, 99, 13, "3) 両辺…左辺と右辺の両方の式"_sj},
  };
  DrawPanelAt(d, 16, 108, kNames);
}

}  // namespace tessup
