#pragma once
// Work members that only the figure and graph routines use. A problem block that calls a
// figure routine sets its inputs here itself: no other routine writes them.
#include <string>

namespace drill {

struct FigureMembers {
  // Figure frame, in pixels: centre (graph 0, 0) and the left, right, top and bottom edges.
  // The graph point (u, v) lies at (GX0 + 16u, GY0 - 16v).
  float GX0 = 0, GY0 = 0, GX1 = 0, GX2 = 0, GY1 = 0, GY2 = 0;

  // A point or dot in pixels (GX, GY), and the next dot of a dotted line in graph units.
  float GX = 0, GY = 0;
  float GX5 = 0, GY5 = 0;
  float XG = 0, YG = 0;  // graph point of PlotGridPoint

  // Line plots: crossings with the square's sides, then step or count of the dots.
  float P1 = 0, P2 = 0, P3 = 0, P4 = 0;
  float AA1 = 0, AA2 = 0;  // solid part of a segment, graph x of its ends
  float Y4 = 0;
  float KOSUU = 0;     // steps of a dotted line; points of a point entry
  float KASANARI = 0;  // a line label is lifted 32 px per unit
  float HYOUJI = 0;    // 1: labels carry a number or a point's name
  std::string AAA_s;   // label of a plot, an expression string

  // Point entry: the x and y texts of the last point placed.
  std::string P1_s, P2_s;
};

}  // namespace drill
