#pragma once
// The small root sign drawn as a polyline in the cell at (XT, Y) (the tall one is
// DrawTallRootSign). Used by the plain-text drawer only.
namespace drill {
struct Drill;

void DrawSmallRootSign(Drill& d);

}  // namespace drill
