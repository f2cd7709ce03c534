#pragma once
// The worked lines that the hooks draw under a question: one cell (16 px) right of a column
// of the question grid, on its rows, and a remark behind the end of a line.
#include <initializer_list>
#include <string>

#include "framework/state/drill.h"

namespace drill {

// A line at (X(column) + 16, Y(row)) in the colour, through DrawAt (X, Y, CCC1, AA$ written).
void DrawWorkedLine(Drill& d, int row, float colour, const std::string& text, int column = 31);

// Lines one under the other from (X(column) + 16, Y(first_row)): line i on row first_row + i.
struct WorkedLine {
  float colour;
  std::string text;
};
void DrawWorkedLines(Drill& d, int first_row, std::initializer_list<WorkedLine> lines,
                     int column = 31);

// pen_x, pen_y = X, Y, where the line just drawn ended (members the caller names: XI1, YI1);
// a remark that is not empty follows gap px further right, at (pen_x + gap, pen_y), in
// colour 11. An empty remark draws nothing.
void DrawRemarkBehind(Drill& d, float& pen_x, float& pen_y, float gap, const std::string& remark);

}  // namespace drill
