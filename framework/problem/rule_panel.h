#pragma once
// Rule panels: the hint that most problems show above the question, a few lines of text
// placed relative to one origin.
#include <span>
#include <string>

#include "framework/state/drill.h"

namespace drill {

struct PanelLine {
  float dx, dy;  // offset from the panel's origin
  float colour;
  const std::string& text;
};

// Each line through the expression renderer at (xi + dx, yi + dy) in its colour, in order.
void DrawPanelLines(Drill& d, float xi, float yi, std::span<const PanelLine> lines);

// The head of the panel on multiplying and dividing a letter expression by a number: the
// heading "<文字式と数の乗法・除法>" at (xi + 32, yi + 9) in colour 11, rule ① at (xi + 48,
// yi + 45) in colour 13 and rule ② at (xi + 48, yi + 72) in colour 11. The programs that
// show it add their own lines below.
void DrawMultiplyDivideRulesHead(Drill& d, float xi, float yi);

}  // namespace drill
