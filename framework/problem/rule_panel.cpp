/*
 * Draws rule panels line by line through DrawAt, each line offset from one origin; the
 * multiply/divide head is one such table of three lines.
 */
#include "framework/problem/rule_panel.h"

#include "framework/problem/problem_start.h"
#include "screen/cp932.h"

namespace drill {

void DrawPanelLines(Drill& d, float xi, float yi, std::span<const PanelLine> lines) {
  for (const PanelLine& line : lines) DrawAt(d, xi + line.dx, yi + line.dy, line.colour, line.text);
}

void DrawMultiplyDivideRulesHead(Drill& d, float xi, float yi) {
  static const PanelLine kHead[] = {
      {32, 9, 11, "<文字式と数の乗法・除法>"_sj},
      {48, 45, 13, "① かける順序を変えて、数どうしを計算する"_sj},
      {48, 72, 11, "② 分数の形に表し、約分する"_sj},
  };
  DrawPanelLines(d, xi, yi, kHead);
}

}  // namespace drill
