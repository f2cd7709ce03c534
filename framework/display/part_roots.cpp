// Overlines of the roots written inside one part of a stacked fraction. The scan follows the
// cells that the plain-text drawer actually gives the part: "ﾝ", "^" and blanks take none,
// nor does a full stop, so a run lands over exactly the characters between a root sign and
// the "ﾝ" that closes it. A root left open at the end of the part is overlined to the end.
#include "framework/display/char_walk.h"
#include "framework/display/display.h"
#include "framework/display/markers.h"
#include "framework/state/drill.h"
#include "screen/cp932.h"

namespace drill {

namespace {

constexpr float kCell = 16;

// Whether a character of the raw part gets a cell of its own when drawn.
bool TakesCell(const std::string& ch, bool exponent) {
  if (ch == "．"_sj) return false;
  if (ch == "." && !exponent) return false;
  return true;
}

struct PartScan {
  float cell;          // x of the next cell
  float run_start = 0;  // x of the first cell under the open root
  float run_cells = 0;
  bool in_run = false;
  bool exponent = false;
};

// A root with nothing under it still shows one segment after its sign.
void CloseRun(Drill& d, PartScan& s) {
  if (s.run_cells == 0) {
    d.X = s.run_start;
    DrawRootBar(d);
  }
  d.P = s.run_cells;
  d.II = (s.run_cells > 0 ? s.run_cells : 1) + 1;
  d.NROOT = 0;
  s.in_run = false;
}

void ScanCharacter(Drill& d, PartScan& s, const std::string& ch, float pos) {
  const bool one_byte = ch.size() == 1;
  if (one_byte && ch[0] == marker::kRootEnd) {
    d.TA2 = pos;
    if (s.in_run) CloseRun(d, s);
    return;
  }
  if (one_byte && ch[0] == marker::kCaret) {
    s.exponent = true;
    return;
  }
  if (ch == " ") return;
  const bool opens_root = one_byte && ch[0] == marker::kRoot && !s.exponent && !s.in_run;
  if (TakesCell(ch, s.exponent)) {
    if (s.in_run) {
      d.X = s.cell;
      DrawRootBar(d);
      s.run_cells += 1;
    }
    s.cell += kCell;
  }
  s.exponent = false;
  if (opens_root) {
    d.TA1 = pos;
    d.NROOT = 1;
    s.in_run = true;
    s.run_start = s.cell;
    s.run_cells = 0;
  }
}

}  // namespace

void DrawRootBarsInPart(Drill& d) {
  d.X = d.TXX;
  d.Y = d.TYY;
  d.TA3 = static_cast<float>(walk::Find(d.R1A_s, marker::kCaret));
  PartScan s{d.TXX};
  float stop_x = d.TXX;
  size_t stop_char = 0;  // characters consumed by the last closed run
  const size_t count = walk::Count(d.R1A_s);
  for (size_t i = 1; i <= count; ++i) {
    const bool was_in_run = s.in_run;
    ScanCharacter(d, s, walk::At(d.R1A_s, i), static_cast<float>(i));
    if (was_in_run && !s.in_run) {
      stop_x = s.cell;
      stop_char = i;
    }
  }
  if (s.in_run) {
    CloseRun(d, s);
    stop_x = s.cell;
    stop_char = count;
  }
  d.R1A_s = walk::From(d.R1A_s, stop_char + 1);
  d.X = stop_x;
}

}  // namespace drill
