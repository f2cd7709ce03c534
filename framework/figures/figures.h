#pragma once
// Figure and graph routines: a coordinate grid with plots, point entry and dotted lines;
// geometry figures: marks, construction lines, angles and construction points; string,
// divisor and square-root routines; an older fraction drawer and a key prompt.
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

// Geometry in screen pixels on the points A = (AX, AY), B, C, D, in colour CCC2.
void DrawGeometryFrame(Drill& d);  // the frame (800, 144)-(1184, 528) outlined; PI 3.14159
void DrawArrow(Drill& d);          // (ZX, ZY) to the head at (ZX0, ZY0), NAGASA long
void DrawChevrons(Drill& d);       // HONSU chevrons on AB past the point dividing it A : B
void DrawEqualTicks(Drill& d);     // HONSU ticks across AB from NAGASA * 4 px past its middle

// Lines across the current frame, ends in AX1, AY1 and BX1, BY1, and a circle.
void DrawLineThroughPoints(Drill& d);    // AB
void DrawParallelLine(Drill& d);         // through C along AB
void DrawPerpendicularLine(Drill& d);    // through C across AB
void DrawCircleThroughPoints(Drill& d);  // through A and B, centre DD off AB's middle -> CX, CY, RR

// Direction angles and angle marks.
void VectorAngle(Drill& d);         // (ZX0, ZY0) to (ZX1, ZY1) -> HHP radians, HH degrees
void DrawRightAngleMark(Drill& d);  // square of side NAGASA at the foot from C on AB, quadrant ITI
void DrawAngleArc(Drill& d);        // HONSU arcs (0: a sector) at (ZX0, ZY0) from ray 1 to ray 2
void DrawDottedArch(Drill& d);      // dots over (ZX0, ZY0)-(ZX1, ZY1), 16 TAKASA high, side HOUKOU

// Construction points and labels.
void FootOfPerpendicular(Drill& d);  // from C on AB -> EX, EY, with a dot
void IntersectLines(Drill& d);       // AB and CD -> AX2, AY2 and KOUTEN 1, or KOUTEN 0
void BisectorPoint(Drill& d);        // NAGASA along the bisector at (ZX0, ZY0) -> AX, AY
void LabelOppositePoint(Drill& d);   // AA_s NAGASA from (ZX0, ZY0) away from (ZX1, ZY1)
void LabelBesidePoint(Drill& d);     // AA_s beside the point (X, Y), side ITI
void LabelOnBisector(Drill& d);      // AA_s NAGASA along the bisector, shifted XITI, YITI

// Signed terms in A_s rewritten in place.
void RemovePlusSigns(Drill& d);         // every "+" deleted (TA1: where the last one stood)
void RemoveParentheses(Drill& d);       // every "(" and then every ")" deleted
void ParenthesizeIfNegative(Drill& d);  // "(" A_s ")" when A_s holds a "-" (TA1: its position)
void RemoveParensAndPlus(Drill& d);     // "(", ")" and "+" deleted (TA1, TA2, TA3)
void FlipLeadingSign(Drill& d);         // "-3" <-> "+3"; "3" -> "-3"

// Divisor pairs of DY and a table of them.
void FindDivisorPairs(Drill& d);      // DY -> X(k), Y(k) for k < P; KOSUU pairs a <= b
void DrawDivisorPairTable(Drill& d);  // at (XKUMI, YKUMI): X$(1), X$(2), rows RAB$(k) "と" RABM$(k)

// Texts drawn with DrawPlainText at (X, Y) in CCC1.
void DrawSignedFraction(Drill& d);  // A_s "-12/5": sign, then a stacked fraction; leaves X, XT
void DrawUnderlinedText(Drill& d);  // "Ｑ" and A_s, underlined to XT

// R1B -> R1A √R1B and its expression strings RAB_s, RABM_s, R1B_s.
void SimplifySquareRoot(Drill& d);

// A prompt box that waits for any key (into I_s) and is cleared.
void WaitAnyKeyBox(Drill& d);

}  // namespace drill
