// Verdict marks beside the answer line, the progress bar of a pass, the first verdict of each
// problem in its cell and the practice count under it.
#include <array>
#include <string>

#include "framework/shell/shell.h"
#include "framework/state/drill.h"
#include "screen/cp932.h"
#include "screen/numtext.h"

namespace drill {
namespace {

constexpr int kMarkColour = 5;
constexpr int kTriangleColour = 6;
constexpr int kBarColour = 1;
constexpr int kBarTextColour = 11;

// JIS codes of the progress marks by verdict: 1 cross, 2 circle, 3 triangle.
constexpr std::array<int, 4> kProgressMarkCode = {0, 0x215F, 0x217B, 0x2224};

// KNJ$ codes 0x100 + an ASCII code give its full-width form: 0x120 a blank cell, 0x131 to
// 0x139 the digits 1 to 9.
constexpr int kFullWidthBase = 0x100;

void DrawCross(Drill& d, float x, float y) {
  d.screen.LINE(x - 16, y - 18, x + 16, y + 18, kMarkColour);
  d.screen.LINE(x + 16, y - 18, x - 16, y + 18, kMarkColour);
}

void DrawTriangle(Drill& d, float x, float y) {
  d.screen.POINT(x, y - 24);
  d.screen.LINE_TO(x - 16, y + 16, kTriangleColour);
  d.screen.LINE_TO(x + 16, y + 16, kTriangleColour);
  d.screen.LINE_TO(x, y - 24, kTriangleColour);
}

// "##": two columns, right-aligned. A pass number of 100 or more is printed whole rather
// than cut or flagged.
void PrintPassNumber(Drill& d) {
  d.screen.LOCATE(static_cast<int>(scr::INT(d.JALX - 3)), static_cast<int>(scr::INT(d.JALY)));
  if (d.JALKAI < 100) {
    d.screen.PRINT_USING("##", d.JALKAI);
    return;
  }
  std::string digits = scr::STR4_s(d.JALKAI);
  if (!digits.empty() && digits[0] == ' ') digits.erase(0, 1);
  d.screen.PRINT(digits);
}

// The "1" of cell 1 stands 4 pixels into its cell, the blank-led numbers of cells 2 to 9
// 4 pixels before theirs, and from cell 10 on 9 pixels before, for the second digit.
void DrawCellNumbers(Drill& d) {
  d.XJ1 += 4;
  d.screen.SYMBOL(d.XJ1, d.YJ1, "1", 0, 0, kBarTextColour);
  d.XJ1 -= 8;
  for (d.I = 2; d.I <= d.JALNA; d.I += 1) {
    if (d.I == 10) d.XJ1 -= 5;
    d.XJ1 += 16;
    d.screen.SYMBOL(d.XJ1, d.YJ1, scr::STR4_s(d.I), 0, 0, kBarTextColour);
  }
}

}  // namespace

void DrawVerdictMark(Drill& d) {
  const float x = d.AA;
  const float y = d.BB + d.CC * (d.I - 1);
  switch (static_cast<int>(scr::INT(d.FF))) {
    case 1:
      DrawCross(d, x, y);
      break;
    case 2:
      d.screen.CIRCLE(x, y, 22, kMarkColour, 1);
      break;
    case 3:
      DrawTriangle(d, x, y);
      break;
    default:
      break;
  }
}

void DrawProgressBar(Drill& d) {
  if (d.JALNA < 3 || d.JALNA > 29) return;
  d.XJ1 = 8 * d.JALX;
  d.XJ2 = 8 * (d.JALX + 2 * d.JALNA);
  d.YJ1 = 16 * d.JALY;
  d.screen.LINE(d.XJ1 - 20, d.YJ1, d.XJ2, d.YJ1 + 48, 0, 2);
  d.screen.LINE(d.XJ1, d.YJ1, d.XJ2, d.YJ1 + 32, kBarColour, 1);
  d.screen.LINE(d.XJ1, d.YJ1 + 18, d.XJ2, d.YJ1 + 18, kBarColour, 1);
  PrintPassNumber(d);
  d.screen.SYMBOL(d.XJ1 - 20, d.YJ1 + 18, "回"_sj, 1, 1, kBarTextColour);
  for (d.I = 1; d.I <= d.JALNA - 1; d.I += 1) {
    d.XJ = 8 * (d.JALX + 2 * d.I);
    d.screen.LINE(d.XJ, d.YJ1, d.XJ, d.YJ1 + 32, kBarColour);
  }
  DrawCellNumbers(d);
}

void DrawProgressMark(Drill& d) {
  d.XAA = 8 * (d.JALX + 2 * (d.IM - 1));
  d.YAA = d.YJ1 + 18;
  const int verdict = static_cast<int>(scr::INT(d.FF));
  if (verdict < 1 || verdict > 3) return;
  d.screen.SYMBOL(d.XAA, d.YAA, scr::KNJ_s(kProgressMarkCode[verdict]), 0, 0, kBarTextColour);
}

void DrawPracticeCount(Drill& d) {
  d.X = d.XAA + 4;
  d.Y = d.YAA + 20;
  if (d.JAKAI3 >= 10) d.JAKAI3 = 9;
  d.screen.SYMBOL(d.X, d.Y, scr::KNJ_s(kFullWidthBase + 0x20), 1, 1, 0, 0);
  d.screen.SYMBOL(d.X, d.Y, scr::KNJ_s(kFullWidthBase + 0x30 + scr::INT(d.JAKAI3)), 0, 0,
                  kBarTextColour);
}

}  // namespace drill
