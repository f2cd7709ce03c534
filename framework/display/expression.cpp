// The expression renderer: draws AA_s from the pen (X, Y) in CCC1, one character at a time,
// turning markers into stacked fractions, label boxes, roots with their overlines and
// exponents. It calls itself through a label box: the inner call overwrites every work
// member, so each call keeps the rest of its own string locally as well as in AA1_s.
#include "framework/display/char_walk.h"
#include "framework/display/display.h"
#include "framework/display/markers.h"
#include "framework/state/drill.h"

namespace drill {

namespace {

// "ﾀ": the segment up to the next "ﾀ" is a stacked fraction; without a partner the
// opening "ﾀ" is dropped and the rest drawn as if it were absent.
void Fraction(Drill& d) {
  d.N = static_cast<float>(walk::Find(d.AA_s, marker::kFraction));
  d.YMOTO = d.Y;
  if (d.N == 0) return;
  const size_t close = static_cast<size_t>(d.N);
  d.A_s = walk::Left(d.AA_s, close - 1);
  d.AA_s = walk::From(d.AA_s, close + 1);
  DrawFraction(d);
  d.X = d.XT;
  d.Y = d.YMOTO;
}

// "ﾜ": the next character is the label of a box. A "ﾜ" with nothing after it is dropped.
void Box(Drill& d) {
  if (d.AA_s.empty()) return;
  d.A_s = walk::At(d.AA_s, 1);
  d.AA1_s = walk::From(d.AA_s, 2);
  const std::string rest = d.AA1_s;
  DrawLabelBox(d);
  d.AA1_s = rest;
  d.AA_s = rest;
}

void TallRoot(Drill& d) {
  d.NROOT = 22;
  d.A_s = "!";
  DrawPlainText(d);
  d.X = d.XT;
}

// The segment over the cell after the sign is drawn at once, so that "!ﾝ" shows one.
void SmallRoot(Drill& d) {
  DrawRootBarNext(d);
  d.A_s = "!";
  DrawPlainText(d);
  d.NROOT = 1;
  d.X = d.XT;
}

// An ordinary character, under the overline of the open root.
void Ordinary(Drill& d) {
  if (d.NROOT == 1) DrawRootBar(d);
  if (d.NROOT == 22 || d.NROOT == 2) DrawBigRootBar(d);
  DrawPlainText(d);
  d.X = d.XT;
}

void DrawItem(Drill& d) {
  if (d.A_s.size() != 1) return Ordinary(d);  // a two-byte character is never a marker
  switch (d.A_s[0]) {
    case marker::kFraction: return Fraction(d);
    case marker::kBox: return Box(d);
    case marker::kTallRoot: return TallRoot(d);
    case marker::kRoot: return SmallRoot(d);
    case marker::kRootEnd: d.NROOT = 0; return;
    case marker::kCaret: d.JYOU = 1; return;
    default: return Ordinary(d);
  }
}

}  // namespace

void DrawExpression(Drill& d) {
  for (;;) {
    d.LEM = static_cast<float>(walk::Count(d.AA_s));
    if (d.LEM == 0) return;
    d.A_s = walk::At(d.AA_s, 1);
    d.AA_s = walk::From(d.AA_s, 2);
    DrawItem(d);
  }
}

}  // namespace drill
