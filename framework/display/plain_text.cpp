// Plain text: one 16-pixel cell per character, in its display form; a one-byte glyph stands
// 4 pixels higher; the exponent marker takes no cell and the character after it is shown
// untranslated; the full-width full stop sits 4 pixels into the cell before the next
// character and takes no width; root signs are polylines, never font glyphs.
#include "framework/display/char_walk.h"
#include "framework/display/colour.h"
#include "framework/display/display.h"
#include "framework/display/root_signs.h"
#include "framework/state/drill.h"
#include "screen/cp932.h"

namespace drill {

namespace {

constexpr float kCell = 16;
constexpr float kOneByteRise = 4;
constexpr float kFullStopShift = 4;

// One character of the text in B_s, drawn in the cell at XT; advances XT.
void DrawOneCharacter(Drill& d) {
  if (d.B_s == "^") {
    d.JYOU = 1;  // no cell: the next character is the exponent
    return;
  }
  if (d.JYOU != 1)
    ToFullWidth(d);
  else
    d.JYOU = 0;
  d.L = d.B_s.size() == 1 ? kOneByteRise : 0;
  const bool full_stop = d.B_s == "．"_sj;
  if (full_stop) d.XT -= kFullStopShift;
  if (d.NROOT != 22 && d.B_s == "√"_sj) {
    DrawSmallRootSign(d);
    d.B_s.clear();
  }
  if (d.NROOT == 22 && d.B_s == "√"_sj)
    DrawTallRootSign(d);
  else if (!d.B_s.empty())
    d.screen.SYMBOL(d.XT, d.Y - d.L, d.B_s, 1, 1, PaletteIndex(d.CCC1));
  if (full_stop) d.XT -= kCell - kFullStopShift;
  d.XT += kCell;
}

}  // namespace

// An empty text (or one of blanks only) still runs once with an empty character: one blank cell.
void DrawPlainText(Drill& d) {
  RemoveSpaces(d);
  d.LE = static_cast<float>(walk::Count(d.A_s));
  d.XT = d.X;
  d.I = 1;
  do {
    d.B_s = walk::At(d.A_s, static_cast<size_t>(d.I));
    DrawOneCharacter(d);
    d.I += 1;
  } while (d.I <= d.LE);
}

}  // namespace drill
