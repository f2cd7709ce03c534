// Stacked fractions: numerator over denominator, the narrower part moved right by half a cell
// for each character it lacks, a bar of "―" glyphs as long as the wider part, and the
// overlines of the roots written inside each part.
#include <algorithm>

#include "framework/display/char_walk.h"
#include "framework/display/colour.h"
#include "framework/display/display.h"
#include "framework/display/markers.h"
#include "framework/state/drill.h"
#include "screen/cp932.h"

namespace drill {

namespace {

constexpr float kCell = 16;
constexpr float kHalfCell = 8;
constexpr float kNumeratorRise = 12;
constexpr float kDenominatorDrop = 16;
constexpr float kTallBarRise = 16;

// Splits at the first "/" (a byte that never occurs inside a two-byte character). A text
// without "/" is all numerator, over an empty denominator.
void SplitAtSlash(Drill& d, const std::string& text, std::string& top, std::string& bottom) {
  d.TA1 = static_cast<float>(scr::INSTR(text, "/"));
  if (d.TA1 == 0) {
    top = text;
    bottom.clear();
    return;
  }
  const size_t slash = static_cast<size_t>(d.TA1) - 1;
  top = text.substr(0, slash);
  bottom = text.substr(slash + 1);
}

// Width of a part in cells: its characters without exponent marks (blanks count).
float PartWidth(Drill& d, const std::string& part) {
  d.A_s = part;
  StripCaret(d);
  return static_cast<float>(walk::Count(d.A_s));
}

void DrawPart(Drill& d, const std::string& part, float offset, float y) {
  d.X = d.TX + kHalfCell * offset;
  d.Y = y;
  d.A_s = part;
  RemoveSpaces(d);
  DrawPlainText(d);
}

// One bar glyph per cell, at least one; an open tall root runs on over every glyph.
void DrawBar(Drill& d) {
  d.TI = 1;
  do {
    d.X = d.TX + kCell * (d.TI - 1);
    d.Y = d.TY;
    d.A_s = "ﾀ"_sj;
    RemoveSpaces(d);
    DrawPlainText(d);
    if (d.NROOT == 2)
      d.screen.LINE(d.X, d.Y - kTallBarRise, d.X + kCell, d.Y - kTallBarRise, PaletteIndex(d.CCC1));
    d.TI += 1;
  } while (d.TI <= d.NAGASA);
}

void PartRoots(Drill& d, const std::string& raw, float offset, float y) {
  d.R1A_s = raw;
  d.TXX = d.TX + kHalfCell * offset;
  d.TYY = y;
  DrawRootBarsInPart(d);
}

}  // namespace

void DrawFraction(Drill& d) {
  d.TX = d.X;
  d.TY = d.Y;
  SplitAtSlash(d, d.A_s, d.RTASKAI1_s, d.RTASKAI2_s);
  StripEndMarks(d);
  const std::string text = d.A_s;
  SplitAtSlash(d, text, d.TASKAI1_s, d.TASKAI2_s);
  d.TBSI = PartWidth(d, d.TASKAI1_s);
  d.TBBO = PartWidth(d, d.TASKAI2_s);
  d.NAGASA = std::max(d.TBSI, d.TBBO);
  // From here on TBSI and TBBO hold the centring offsets in characters.
  d.TBSI = d.NAGASA - d.TBSI;
  d.TBBO = d.NAGASA - d.TBBO;
  DrawPart(d, d.TASKAI1_s, d.TBSI, d.TY - kNumeratorRise);
  DrawPart(d, d.TASKAI2_s, d.TBBO, d.TY + kDenominatorDrop);
  DrawBar(d);
  if (d.NROOT == 1) d.NROOT = 0;  // a fraction ends a small root
  PartRoots(d, d.RTASKAI1_s, d.TBSI, d.TY - kNumeratorRise);
  PartRoots(d, d.RTASKAI2_s, d.TBBO, d.TY + kDenominatorDrop);
}

}  // namespace drill
