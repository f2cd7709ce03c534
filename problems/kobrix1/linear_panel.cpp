/*
 * Each rule draws a fixed table of panel lines through DrawPanel. DrawPanel stores the origin in
 * the problem set's XI and YI before handing the lines to DrawPanelLines.
 */
#include "problems/kobrix1/linear_panel.h"

#include <span>

#include "framework/problem/rule_panel.h"
#include "problems/kobrix1/members.h"
#include "screen/cp932.h"

namespace kobrix1 {
namespace {

void DrawPanel(drill::Drill& d, float yi, std::span<const drill::PanelLine> lines) {
  Members& m = M(d);
  // The origin is kept in the members, so XI and YI still hold it after the panel is drawn.
  m.XI = 16;
  m.YI = yi;
  drill::DrawPanelLines(d, m.XI, m.YI, lines);
}

}  // namespace

void DrawTermsRule(drill::Drill& d, TermsExample example) {
  // The example is indented under the rule, its second line one cell further.
  static const drill::PanelLine kLines[] = {
      {32, 9, 11, "<項>"_sj},
      {48, 45, 13, " 項…+(加法の記号）で結ばれた、1つ1つの数や文字式"_sj},
      {64, 72, 11, "例　x-4y+2=x+(-4y)+2　だから"_sj},
      {80, 99, 11, "　　項は、x,-4y,2"_sj},
  };
  const std::span<const drill::PanelLine> lines(kLines);
  // Without the example, only the title and the definition are passed; the two example lines are
  // dropped.
  DrawPanel(d, 144, example == TermsExample::With ? lines : lines.first(2));
}

void DrawCoefficientRule(drill::Drill& d) {
  static const drill::PanelLine kLines[] = {
      {32, 9, 11, "<係数>"_sj},
      {48, 45, 13, " 係数…文字を含む項の数の部分"_sj},
  };
  // Same origin as the terms rule, so this panel takes the same place on the screen.
  DrawPanel(d, 144, kLines);
}

void DrawLinearRules(drill::Drill& d) {
  static const drill::PanelLine kLines[] = {
      {32, 9, 11, "<一次式の加減のしかた>"_sj},
      {48, 45, 13, "① 文字の部分が同じ項どうし、数の項どうしをまとめる"_sj},
      {48, 72, 11, "② ( )の前が+のときはそのままかっこをはずす"_sj},
      {48, 99, 13, "③ ( )の前が-のときは、かっこの中の各項の符号を変える"_sj},
  };
  // This panel starts 36 px higher than the other two and holds four lines, the title and three
  // rules.
  DrawPanel(d, 108, kLines);
}

}  // namespace kobrix1
