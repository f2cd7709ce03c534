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
  float AA1 = 0, AA2 = 0;  // solid part of a segment, graph x of its ends; slopes of a foot
  float Y4 = 0;
  float KOSUU = 0;     // steps of a dotted line; points of a point entry
  float KASANARI = 0;  // a line label is lifted 32 px per unit
  float HYOUJI = 0;    // 1: labels carry a number or a point's name
  std::string AAA_s;   // label of a plot, an expression string

  // Point entry: the x and y texts of the last point placed.
  std::string P1_s, P2_s;

  // Geometry in pixels: the construction points A to E, the arrow's tail Z and the points of
  // an angle (vertex Z0, rays through Z1 and Z2; Z3 a point of the dotted arch).
  float AX = 0, AY = 0, BX = 0, BY = 0, CX = 0, CY = 0, DX = 0, DY = 0, EX = 0, EY = 0;
  float ZX = 0, ZY = 0, ZX0 = 0, ZY0 = 0, ZX1 = 0, ZY1 = 0, ZX2 = 0, ZY2 = 0, ZX3 = 0, ZY3 = 0;
  // Ends of the last mark or line drawn; the corners of a right-angle mark.
  float AX1 = 0, AY1 = 0, AX2 = 0, AY2 = 0, BX1 = 0, BY1 = 0, CX1 = 0, CY1 = 0;
  float PI = 0;  // 3.14159, stored by every routine that turns angles
  float HHP = 0, HH = 0, HH1 = 0, HH2 = 0;  // direction angles (HH in degrees); arc ends
  float HONSU = 0;    // number of chevrons, ticks or arcs
  float NAGASA1 = 0;  // radius of the last arc
  float ITI = 0, ITI1 = 0, ITI2 = 0;  // side of a mark or label, and its x and upward signs
  float XITI = 0, YITI = 0;           // shift of a label
  float BB1 = 0, BB2 = 0;             // intercepts beside the slopes AA1, AA2
  float DD = 0, RR = 0, U = 0, V = 0, R = 0;  // circle through two points; the dotted arch
  float HOUKOU = 0, TAKASA = 0, D1 = 0, D2 = 0;  // the dotted arch: side, height, parameter range
  float A1 = 0, B1 = 0, A2 = 0, B2 = 0;  // slopes and intercepts of two lines that may cross
  float KOUTEN = 0;                      // 1 when they cross, 0 when their slopes are equal

  // Divisor pairs: the number whose divisors are sought is DY (the y of point D above); the
  // table's top-left corner and the factor of its second column.
  float XKUMI = 0, YKUMI = 0, WA = 0;

  // Signed fraction and underlined text: the sign taken off, and the underline's pen and cells.
  std::string TAFUGOU_s;
  float FUGOU = 0;
  float R1X = 0, R1Y = 0, R1N = 0;

  // Square-root simplifier: coefficient, number under the root (left, and as passed in), trial
  // factor, and its texts; RAB_s and RABM_s are not the string arrays RAB_sa and RABM_sa.
  float R1A = 0, R1B = 0, R1B1 = 0, R1I = 0;
  std::string R1A1_s, RAB_s, RABM_s, R1B_s;
};

}  // namespace drill
