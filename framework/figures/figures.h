#pragma once
// Figure and graph routines: a coordinate grid with plots, point entry and dotted lines.
// No drill calls them yet; a problem block sets the input members (figure_members.h and
// the shared ones in drill.h), calls the routine and reads the results from the members.
namespace drill {
struct Drill;

// The graph grid (x and y from -10 to 10, 16 px a unit); sets the figure frame GX0..GY2.
void DrawCoordGrid(Drill& d);

// Plots on the grid, in graph units.
void PlotGridPoint(Drill& d);           // grid, then a disc at (XG, YG) in CCC2, labelled AAA_s
void PlotLineSlopeIntercept(Drill& d);  // grid, then y = AA x + BB cut to the square; ends in G_a
void PlotDottedLine(Drill& d);          // the same cut line as KOSUU + 1 dots, no grid

// Points from the learner on the grid.
void EnterGridPoints(Drill& d);   // KOSUU points placed with the cursor keys and Enter -> KKAI_sa
void MoveGridCursor(Drill& d);    // the cursor (GX, GY) moved until Enter
void ParsePointString(Drill& d);  // AA_s "(3,-2)" -> P1 3, P2 -2

// Lines drawn as runs of small dots, labelled below the grid or at an end of the line.
void PlotLineGeneral(Drill& d);            // AA x + BB y = CC in CCC2
void PlotVerticalLine(Drill& d);           // x = CC in colour 15
void PlotSegmentWithExtensions(Drill& d);  // y = AA x + BB, solid from AA1 to AA2, dotted beyond

}  // namespace drill
