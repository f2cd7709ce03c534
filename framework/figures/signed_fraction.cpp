// An older stacked fraction: "-12/5" as a sign in the pen's cell, the numerator above and the
// denominator below a bar of "ﾀ" cells one cell to its right; and a text drawn after a "Ｑ"
// with a line along the bottom of its cells. Every piece goes through DrawPlainText.
#include <algorithm>
#include <string>

#include "framework/display/colour.h"
#include "framework/display/display.h"
#include "framework/figures/counted_loop.h"
#include "framework/figures/figures.h"
#include "framework/state/drill.h"
#include "screen/cp932.h"

namespace drill {

namespace {

constexpr float kCell = 16;

// The cells a text takes: one per character, a blank none. The widths are counted in cells
// rather than bytes, so that a two-byte character or a blank does not lengthen a bar or a
// line; on one-byte text without blanks the two counts agree.
float Cells(std::string text) {
  std::erase(text, ' ');
  return static_cast<float>(scr::KLEN(text));
}

void DrawPieceAt(Drill& d, const std::string& text, float x, float y) {
  d.A_s = text;
  RemoveSpaces(d);
  d.X = x;
  d.Y = y;
  DrawPlainText(d);
}

// The text in A_s as it stands, at the pen; the pen then follows it.
void DrawPlain(Drill& d) {
  DrawPieceAt(d, d.A_s, d.TX, d.TY);
  d.X = d.XT;
}

// A leading "-" or "=" of the whole text is the sign, taken off the numerator.
void TakeSign(Drill& d) {
  d.TAFUGOU_s.clear();
  d.FUGOU = 0;
  if (d.A_s[0] == '-' || d.A_s[0] == '=') {
    d.TAFUGOU_s = d.A_s.substr(0, 1);
    d.FUGOU = 1;
    d.TASKAI1_s.erase(0, 1);
  }
}

// Bar length in NAGASA; TBSI and TBBO become the shifts, in 8 px, of the shorter part.
void MeasureParts(Drill& d) {
  d.TBSI = Cells(d.TASKAI1_s);
  d.TBBO = Cells(d.TASKAI2_s);
  d.NAGASA = std::max(d.TBSI, d.TBBO);
  if (d.TBBO == d.TBSI) {
    d.TBSI = d.TBBO = 0;
  } else if (d.TBBO < d.TBSI) {
    d.TBBO = d.NAGASA - d.TBBO;
    d.TBSI = 0;
  } else {
    d.TBSI = d.NAGASA - d.TBSI;
    d.TBBO = 0;
  }
}

}  // namespace

void DrawSignedFraction(Drill& d) {
  d.TX = d.X;
  d.TY = d.Y;
  const size_t slash = d.A_s.find('/');
  d.TA1 = slash == std::string::npos ? 0 : static_cast<float>(slash + 1);
  if (d.TA1 == 0) return DrawPlain(d);
  d.TASKAI1_s = d.A_s.substr(0, slash);
  d.TASKAI2_s = d.A_s.substr(slash + 1);
  if (d.TASKAI2_s == "1") {
    d.A_s = d.TASKAI1_s;
    return DrawPlain(d);
  }
  TakeSign(d);
  MeasureParts(d);
  const float fraction_x = d.TX + kCell * d.FUGOU;
  DrawPieceAt(d, d.TASKAI1_s, fraction_x + 8 * d.TBSI, d.TY - 12);
  DrawPieceAt(d, d.TAFUGOU_s, d.TX, d.TY);  // with no sign, one blank cell
  DrawPieceAt(d, d.TASKAI2_s, fraction_x + 8 * d.TBBO, d.TY + 15);
  // At least one bar cell, even over two empty parts.
  CountFromOne(d.NAGASA, [&d, fraction_x](long long cell) {
    d.TI = static_cast<float>(cell);
    DrawPieceAt(d, "ﾀ"_sj, fraction_x + kCell * (d.TI - 1), d.TY);
  });
}

// The line runs from the middle of the "Ｑ" cell to the right edge of the last cell drawn.
void DrawUnderlinedText(Drill& d) {
  d.R1X = d.X;
  d.R1Y = d.Y;
  d.R1N = Cells(d.A_s);
  d.A_s = "Q" + d.A_s;
  DrawPlainText(d);
  d.screen.LINE(d.R1X + 8, d.R1Y + kCell, d.XT, d.R1Y + kCell, PaletteIndex(d.CCC1));
}

}  // namespace drill
