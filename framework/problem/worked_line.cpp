/*
 * Places worked lines on the grid that SetProblemGrid wrote, reading X(column) and Y(row).
 */
#include "framework/problem/worked_line.h"

#include "framework/problem/problem_start.h"

namespace drill {

void DrawWorkedLine(Drill& d, int row, float colour, const std::string& text, int column) {
  DrawAt(d, d.X_a(column) + 16, d.Y_a(row), colour, text);
}

void DrawWorkedLines(Drill& d, int first_row, std::initializer_list<WorkedLine> lines, int column) {
  // row advances once per line; an empty list draws nothing.
  int row = first_row;
  for (const WorkedLine& line : lines) DrawWorkedLine(d, row++, line.colour, line.text, column);
}

void DrawRemarkBehind(Drill& d, float& pen_x, float& pen_y, float gap, const std::string& remark) {
  // X and Y are read before the remark's DrawAt overwrites them, so the pen keeps where the
  // earlier line ended.
  pen_x = d.X;
  pen_y = d.Y;
  if (!remark.empty()) DrawAt(d, pen_x + gap, pen_y, 11, remark);
}

}  // namespace drill
