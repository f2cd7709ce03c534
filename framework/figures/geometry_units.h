#pragma once
// What the geometry routines share: the direction of a ray, the unit vector of a segment, the
// foot of a perpendicular, the point at a distance in a direction, and the count of marks.
// Coordinates are screen pixels (y downward); every computed value goes through the runtime's
// check, so an overflow from extreme coordinates is a runtime error.
#include "framework/state/drill.h"
#include "screen/errors.h"
#include "screen/numtext.h"

namespace drill {

// Stored in PI by every routine that turns angles; sine, cosine and arc tangent keep the
// true pi, so results carry the small difference between the two.
constexpr float kFigurePi = 3.14159f;

// Stores kFigurePi in PI and the direction angle of the ray from (x0, y0) to (x1, y1) in HHP,
// and gives it back: radians counter-clockwise as the screen shows it from the rightward
// direction (upward PI/2). Not folded into 0 to 2 PI: a ray a hair above the rightward
// direction gives a value just below 0. Equal points give PI.
float DirectionAngle(Drill& d, float x0, float y0, float x1, float y1);

// The segment from (x0, y0) to (x1, y1): CX, CY the difference, D its length and DX, DY its
// unit vector. False when the length is 0; DX and DY are then left as they were.
bool SegmentDirection(Drill& d, float x0, float y0, float x1, float y1);

// The foot E = (EX, EY) of the perpendicular from C onto the line AB, which is neither upright
// nor level: AA1, BB1 the slope and intercept of AB, AA2, BB2 those of the perpendicular.
void DropPerpendicular(Drill& d);

// The point `distance` px from (x0, y0) in the direction `angle`.
inline void PointAt(float x0, float y0, float distance, float angle, float& x, float& y) {
  x = scr::CALC_CHECK(x0 + distance * scr::COS(angle));
  y = scr::CALC_CHECK(y0 - distance * scr::SIN(angle));
}

// The marks' count: `mark` runs with II = 1, 2, ... while II <= count (read once), the first
// pass always; II is left at one more than the marks drawn.
template <class Mark>
void CountedMarks(Drill& d, float count, Mark mark) {
  d.II = 1;
  do {
    mark();
    d.II += 1;
  } while (d.II <= count);
}

}  // namespace drill
