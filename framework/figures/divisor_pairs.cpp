// The divisors of a number with their co-divisors, and a table of boxed cells that marks each
// row "○" when its first number plus WA times its second is, in absolute value, X(1).
#include <algorithm>
#include <cmath>
#include <string>

#include "framework/display/display.h"
#include "framework/figures/counted_loop.h"
#include "framework/figures/figures.h"
#include "framework/state/drill.h"
#include "screen/cp932.h"
#include "screen/errors.h"
#include "screen/numtext.h"

namespace drill {

namespace {

constexpr long long kMostEntries = 40;  // X() and Y() end at 40
// Up to 2^24 a single holds every whole number and a quotient that is not whole never rounds
// to one. Beyond it most quotients would look whole, and the search would run for minutes.
constexpr float kLargestNumber = 16777216;
constexpr long long kMostRows = 10;     // RAB$() and RABM$() end at 10

// The entries as the search finds them, all of them counted, the first 40 kept in X() and
// Y(). The pair count reads the newest two entries, which are kept here too, so that it stays
// right when entries beyond the 40th are no longer stored.
struct DivisorSearch {
  long long found = 0;
  float last_x = 0, last_y = 0, before_y = 0;  // X(found), Y(found), Y(found - 1)

  void Add(Drill& d, float x, float y) {
    ++found;
    before_y = last_y;
    last_x = x;
    last_y = y;
    if (found <= kMostEntries) {
      d.X_a(found) = x;
      d.Y_a(found) = y;
    }
  }

  // Three tests on every pass, a later one overriding an earlier one: a newest entry that
  // mirrors the one before it ((4, 3) after (3, 4)) or a square pair (a, a) ends the pairs.
  void CountPairs(Drill& d) const {
    const float p = static_cast<float>(found + 1);
    if (found < 2) d.KOSUU = 1;
    if (found >= 2 && before_y == last_x) d.KOSUU = p - 2;
    if (found >= 1 && last_y == last_x) d.KOSUU = p - 1;
  }
};

}  // namespace

// Every trial divisor from 1 up to INT(DY / 2) is tried in single precision, 1 in any case.
void FindDivisorPairs(Drill& d) {
  d.DY = std::fabs(d.DY);
  if (d.DY > kLargestNumber) throw scr::RuntimeError("number too large for the divisor search");
  const float limit = scr::INT(d.DY / 2);
  DivisorSearch search;
  CountFromOne(limit, [&](long long trial) {
    d.II = static_cast<float>(trial);
    const float quotient = d.DY / d.II;
    if (quotient - scr::INT(quotient) == 0) search.Add(d, d.II, quotient);
    search.CountPairs(d);
  });
  d.P = static_cast<float>(std::min(search.found, kMostEntries) + 1);
}

namespace {

// One 96 x 18 cell at the pen, filled in `fill`; the pen moves to its right edge.
void DrawCell(Drill& d, const std::string& text, int fill) {
  d.HABA = 96;
  d.CCC1 = 13;
  d.CCC2 = 15;
  d.CCC3 = static_cast<float>(fill);
  d.TATE = 18;
  d.A_s = text;
  DrawLabelBox(d);
}

bool RowIsRight(Drill& d, float row) {
  const float second = scr::CALC_CHECK(d.WA * scr::VAL(d.RABM_sa(row)));
  return d.X_a(1) == std::fabs(scr::CALC_CHECK(scr::VAL(d.RAB_sa(row)) + second));
}

}  // namespace

// Rows 1 to KOSUU (read once), at least row 1 and at most row 10. The rows are counted here:
// a cell with a root inside a stacked fraction makes the label box change II.
void DrawDivisorPairTable(Drill& d) {
  constexpr int kHeaderFill = 2, kRowFill = 4;
  d.X = d.XKUMI;
  d.Y = d.YKUMI;
  DrawCell(d, d.X_sa(1), kHeaderFill);
  DrawCell(d, d.X_sa(2), kHeaderFill);
  const float rows = d.KOSUU > kMostRows ? kMostRows : d.KOSUU;
  CountFromOne(rows, [&](long long row) {
    d.II = static_cast<float>(row);
    d.X = d.XKUMI;
    d.Y = scr::CALC_CHECK(d.YKUMI + 18 * d.II);
    DrawCell(d, d.RAB_sa(row) + "と"_sj + d.RABM_sa(row), kRowFill);
    DrawCell(d, RowIsRight(d, static_cast<float>(row)) ? "○"_sj : "×"_sj, kRowFill);
  });
}

}  // namespace drill
