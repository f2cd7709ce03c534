// Backspace and Delete in the answer editor: take back the last byte of the text of the
// current mode, with the cell it took on the screen; step back from an empty numerator into
// the denominator; cancel a fraction from its empty denominator; and begin the part afresh
// when it ends with a finished fraction or becomes empty.
#include <algorithm>
#include <array>
#include <string>

#include "framework/answer/editor.h"
#include "framework/state/drill.h"
#include "screen/cp932.h"

namespace drill {

namespace {

constexpr char kEndMark = '\xDD';  // "ﾝ", closes a fraction part and a finished fraction

// Where a fraction part stands, relative to AAY. The erase boxes keep clear of the bar's row,
// and the denominator's box starts below an enclosing root's overline there.
struct PartRows {
  float box_top, box_bottom;  // erase box of one cell
  float text_row;             // row the characters were drawn on
  float pen_row;              // pen row after a Backspace
  // Rows of a root sign's top stroke and of the overline it drew over the next cell, where
  // they lie outside the cell's erase box.
  float sign_top, sign_bottom;
};
constexpr PartRows kNumeratorRows{-18, 5, -12, -12, -17, -17};
// In the denominator the sign's top stroke stands 2 px above the box; the overline over the
// next cell is one row higher still when the sign was typed right after a Backspace, from
// the pen one pixel higher.
constexpr PartRows kDenominatorRows{12, 40, 15, 14, 9, 11};
constexpr std::array<float, 2> kMainLineSignOverlines{-5, -16};  // small and tall root

bool EndsWithEndMark(const std::string& s) { return !s.empty() && s.back() == kEndMark; }

void DropLastByte(Drill& d, std::string& s) {
  d.K1 = static_cast<float>(scr::LEN(s));
  s = scr::LEFT_s(s, d.K1 - 1);
}

void EraseBox(Drill& d, float x1, float y1, float x2, float y2) {
  d.screen.LINE(x1, y1, x2, y2, 0, 2);
}

// A root sign being taken back on the main line leaves the overline it drew over the cell
// after it (the pen's cell): clear that one line so nothing else in the cell is touched.
void ClearSignOverline(Drill& d, const std::array<float, 2>& rows) {
  for (float row : rows) d.screen.LINE(d.X, d.AAY + row, d.X + 16, d.AAY + row, 0);
}

// A "．" that took no cell of its own overlaps the character before it: wipe only its pixels.
void UndrawPoint(Drill& d, float x, float y) { d.screen.SYMBOL(x, y, "．"_sj, 1, 1, 0); }

// The first answer part is typed from XW + 16, a later one from XW.
float PartStartX(const Drill& d) { return d.KOTAE_SU1 == d.KOTAE_SU ? d.XW + 16 : d.XW; }

// Behind a finished fraction: the fraction is not taken apart, the whole part goes, from the
// screen too, and the part begins afresh at its first cell.
EditorStep DropWholePart(Drill& d) {
  const float start = PartStartX(d);
  EraseBox(d, start, d.AAY - 18, std::max(start, d.X), d.AAY + 30);
  d.X = start;
  d.AINP_s.clear();
  return EditorStep::Restart;
}

// The last byte of the part goes with the cells it took: none for a "." on the line.
EditorStep DropMainLineByte(Drill& d) {
  const char gone = d.AINP_s.back();
  const bool tracked = d.PartPenX.size() == d.AINP_s.size();
  const float back_to = tracked ? d.PartPenX.back() : d.X - 16;
  if (gone == '!') {
    d.NROOT = 0;
    ClearSignOverline(d, kMainLineSignOverlines);
  }
  if (back_to < d.X)
    EraseBox(d, back_to, d.AAY - 18, d.X, d.AAY + 30);
  else if (gone == '.')
    UndrawPoint(d, d.X - 4, d.AAY);
  d.X = back_to;
  DropLastByte(d, d.AINP_s);
  if (tracked) d.PartPenX.pop_back();
  return d.AINP_s.empty() ? EditorStep::Restart : EditorStep::KeyLoop;
}

EditorStep BackspaceMainLine(Drill& d) {
  if (EndsWithEndMark(d.AINP_s)) return DropWholePart(d);
  if (!d.AINP_s.empty()) return DropMainLineByte(d);
  // Nothing typed in the part: the cell left of the pen is cleared all the same.
  EraseBox(d, d.X - 16, d.AAY - 18, d.X, d.AAY + 30);
  return EditorStep::Restart;
}

EditorStep DropPartByte(Drill& d, std::string& part, const PartRows& rows) {
  const char gone = part.back();
  if (gone == '^') {
    // The raise mark took no cell: the character before it stays, and so does the pen.
    DropLastByte(d, part);
    return EditorStep::KeyLoop;
  }
  if (gone == '!') {
    d.NROOT = 0;
    // The sign's cell and the next one: no enclosing root drew an overline over either.
    EraseBox(d, d.X - 16, d.AAY + rows.sign_top, d.X + 16, d.AAY + rows.sign_bottom);
  }
  EraseBox(d, d.X - 16, d.AAY + rows.box_top, d.X, d.AAY + rows.box_bottom);
  const bool raised = part.size() >= 2 && part[part.size() - 2] == '^';
  if (gone == '.' && !raised) UndrawPoint(d, d.X - 20, d.AAY + rows.text_row);
  d.X = d.X - 16;
  d.Y = d.AAY + rows.pen_row;
  DropLastByte(d, part);
  return EditorStep::KeyLoop;
}

EditorStep BackspaceNumerator(Drill& d) {
  if (d.UC_s.empty()) {
    d.FF = 3;
    d.X = d.UBXO;
    d.Y = d.AAY + kDenominatorRows.pen_row;
    return EditorStep::KeyLoop;
  }
  return DropPartByte(d, d.UC_s, kNumeratorRows);
}

EditorStep BackspaceDenominator(Drill& d) {
  // Back from the numerator: the end mark goes together with the character before it. The
  // root state stays as the denominator left it.
  if (EndsWithEndMark(d.UB_s)) DropLastByte(d, d.UB_s);
  if (!d.UB_s.empty()) return DropPartByte(d, d.UB_s, kDenominatorRows);
  // Cancel the fraction: its placeholder goes wherever it began.
  d.FF = 2;
  d.X = d.UBX;
  d.Y = d.AAY;
  EraseBox(d, d.UBX, d.AAY - 18, std::max(639.f, d.UBX + 47), d.AAY + 30);
  return EditorStep::KeyLoop;
}

}  // namespace

EditorStep EditorBackspaceKey(Drill& d) {
  DrawEditorCursor(d, 0);
  if (d.FF == 2) return BackspaceMainLine(d);
  if (d.FF == 1) return BackspaceNumerator(d);
  return BackspaceDenominator(d);
}

}  // namespace drill
