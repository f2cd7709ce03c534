// Points from the learner on the graph grid: a cursor moved a unit (16 px) per cursor key
// and held in the frame; Enter places a point, recorded as a text such as "(3,-2)" in
// KKAI_sa. Nothing is drawn before the first key; then the grid is drawn again at every key.
#include <algorithm>

#include "framework/display/display.h"
#include "framework/figures/figures.h"
#include "framework/figures/graph_units.h"
#include "screen/cp932.h"
#include "screen/keys.h"
#include "screen/numtext.h"

namespace drill {

namespace {

constexpr float kUnit = 16;
constexpr float kMarker = 4;  // radius of the cursor and point discs
constexpr int kPointColour = 15, kTrailColour = 5, kMarkColour = 13;
constexpr float kMostPoints = 10;  // rows 1 to 10 of G_a and KKAI_sa
constexpr float kListX = 112, kListTop = 180, kListStep = 36;

struct Move {
  char key;
  float dx, dy;
};
const Move kMoves[] = {
    {scr::keys::kRight, kUnit, 0},
    {scr::keys::kLeft, -kUnit, 0},
    {scr::keys::kUp, 0, -kUnit},
    {scr::keys::kDown, 0, kUnit},
};

// Polls until a key is there, into I_s; drawing nothing meanwhile.
char PollKey(Drill& d) {
  do {
    d.I_s = d.screen.INKEY_s();
  } while (d.I_s.empty());
  return d.I_s[0];
}

// Moves the cursor by a cursor key, then holds it in the frame, whatever the key.
void MoveAndClamp(Drill& d, char key) {
  for (const Move& m : kMoves) {
    if (key != m.key) continue;
    d.GX = scr::CALC_CHECK(d.GX + m.dx);
    d.GY = scr::CALC_CHECK(d.GY + m.dy);
  }
  if (d.GX > d.GX2) d.GX = d.GX2;
  if (d.GX < d.GX1) d.GX = d.GX1;
  if (d.GY > d.GY2) d.GY = d.GY2;
  if (d.GY < d.GY1) d.GY = d.GY1;
}

// Point n's disc, and its name T$(10 + n) beside it when names are shown.
void DrawPlacedPoint(Drill& d, float n) {
  Disc(d, d.G_a(n, 1), d.G_a(n, 2), kMarker, kPointColour);
  d.AA_s = d.HYOUJI == 1 ? d.T_sa(n + 10) : "";
  d.CCC1 = kPointColour;
  d.X = d.G_a(n, 1) - 16;
  d.Y = d.G_a(n, 2) - 20;
  DrawExpression(d);
}

// A graph coordinate as the point's text shows it: "3", "-2", "0".
std::string CoordinateText(Drill& d, float v) {
  d.A_s = scr::STR8_s(v);
  RemoveSpaces(d);
  return d.A_s;
}

void PlacePoint(Drill& d) {
  d.P1 += 1;
  d.G_a(d.P1, 1) = d.GX;
  d.G_a(d.P1, 2) = d.GY;
  DrawPlacedPoint(d, d.P1);
  d.P1_s = CoordinateText(d, scr::CALC_CHECK((d.GX - d.GX0) / kUnit));
  d.P2_s = CoordinateText(d, scr::CALC_CHECK((d.GY0 - d.GY) / kUnit));
  d.KKAI_sa(d.P1) = "(" + d.P1_s + "," + d.P2_s + ")";
  d.AA_s = d.HYOUJI == 1 ? d.T_sa(d.P1 + 10) + d.KKAI_sa(d.P1) : "";
  d.CCC1 = kPointColour;
  d.X = kListX;
  d.Y = kListTop + kListStep * d.P1;
  DrawExpression(d);
}

// The number of points to place, whole and within 1..10: any other count would leave the
// entry without an end or put a point beyond the rows of G_a and KKAI_sa.
float PointCount(float kosuu) {
  const float n = scr::INT(kosuu);
  if (n >= kMostPoints) return kMostPoints;
  return n >= 1 ? n : 1;
}

}  // namespace

void EnterGridPoints(Drill& d) {
  const float count = PointCount(d.KOSUU);
  // Points already placed stay below the count, so that at least one is still to come.
  const float placed = scr::INT(d.P1);
  d.P1 = placed >= count ? count - 1 : placed >= 0 ? placed : 0;
  do {
    const char key = PollKey(d);
    Disc(d, d.GX, d.GY, kMarker, 0);
    DrawCoordGrid(d);
    MoveAndClamp(d, key);
    for (float n = 1; n <= d.P1; ++n) {
      d.II = n;
      DrawPlacedPoint(d, n);
    }
    Disc(d, d.GX, d.GY, kMarker, kPointColour);
    if (key == scr::keys::kEnter) PlacePoint(d);
  } while (d.P1 < count);
  d.HYOUJI = 0;
  d.P1 = 0;
  for (float n = 1; n <= count; ++n) {
    d.G_a(n, 1) = 0;
    d.G_a(n, 2) = 0;
  }
}

void MoveGridCursor(Drill& d) {
  for (;;) {
    const char key = PollKey(d);
    DrawCoordGrid(d);
    // The disc is never erased: the positions left behind stay marked.
    Disc(d, d.GX, d.GY, kMarker, kTrailColour);
    MoveAndClamp(d, key);
    if (key == scr::keys::kBackspace) Disc(d, d.GX, d.GY, kMarker, kMarkColour);
    if (key == scr::keys::kEnter) return;
  }
}

void ParsePointString(Drill& d) {
  d.LEM = static_cast<float>(scr::KLEN(d.AA_s));
  if (d.LEM == 0) return;
  d.AA_s = scr::KRIGHT_s(d.AA_s, d.LEM - 1);
  // A text of one character leaves nothing between the brackets (not a negative length).
  d.AA_s = scr::LEFT_s(d.AA_s, std::max(d.LEM - 2, 0.0f));
  d.TA1 = static_cast<float>(scr::INSTR(d.AA_s, ","));
  // Without a comma both numbers are 0.
  d.P1 = scr::VAL(scr::LEFT_s(d.AA_s, std::max(d.TA1 - 1, 0.0f)));
  d.P2 = d.TA1 == 0 ? 0 : scr::VAL(scr::MID_s(d.AA_s, d.TA1 + 1));
}

}  // namespace drill
