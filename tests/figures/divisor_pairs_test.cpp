// Divisor pairs: the entries, P and KOSUU that the search leaves, the 40 entries the arrays
// hold, and the table of boxed cells with its marks and its row count.
#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

#include "screen/cp932.h"
#include "screen/errors.h"
#include "screen/trace_text.h"
#include "tests/figures/figure_fixture.h"

namespace {

using figuretest::FigureFixture;
using figuretest::Only;
using figuretest::Text;

struct Search {
  float dy;
  std::vector<std::pair<float, float>> entries;
  float p, kosuu;
};

const Search kSearches[] = {
    {-12, {{1, 12}, {2, 6}, {3, 4}, {4, 3}, {6, 2}}, 6, 3},
    {16, {{1, 16}, {2, 8}, {4, 4}, {8, 2}}, 5, 3},
    {36, {{1, 36}, {2, 18}, {3, 12}, {4, 9}, {6, 6}, {9, 4}, {12, 3}, {18, 2}}, 9, 5},
    {6, {{1, 6}, {2, 3}, {3, 2}}, 4, 2},
    {4, {{1, 4}, {2, 2}}, 3, 2},
    {7, {{1, 7}}, 2, 1},
    {1, {{1, 1}}, 2, 1},
    {0, {{1, 0}}, 2, 1},
    {2.5f, {}, 1, 1},  // no divisor: nothing stored
};

TEST(DivisorPairs, ListsTheDivisorsWithTheirPairsFirst) {
  FigureFixture f;
  for (const Search& s : kSearches) {
    SCOPED_TRACE(testing::Message() << "DY " << s.dy);
    f.d.X_a(1) = f.d.Y_a(1) = 99;
    f.d.KOSUU = 99;
    f.d.DY = s.dy;
    drill::FindDivisorPairs(f.d);
    EXPECT_EQ(f.d.DY, std::abs(s.dy));
    EXPECT_EQ(f.d.P, s.p);
    EXPECT_EQ(f.d.KOSUU, s.kosuu);
    for (size_t k = 1; k <= s.entries.size(); ++k) {
      EXPECT_EQ(f.d.X_a(k), s.entries[k - 1].first) << k;
      EXPECT_EQ(f.d.Y_a(k), s.entries[k - 1].second) << k;
    }
    if (s.entries.empty()) {
      EXPECT_EQ(f.d.X_a(1), 99);
    }
  }
}

// 2520 has 48 divisors and 720720 has 240: the arrays keep the first 40 entries (the pairs
// come first), and the pair count is still that of all of them.
TEST(DivisorPairs, KeepsFortyEntriesAndCountsEveryPair) {
  FigureFixture f;
  for (const auto& [dy, kosuu, x40] : {std::tuple{2520.0f, 24.0f, 280.0f}, {720720.0f, 120.0f, 66.0f}}) {
    SCOPED_TRACE(testing::Message() << "DY " << dy);
    f.d.DY = dy;
    drill::FindDivisorPairs(f.d);
    EXPECT_EQ(f.d.P, 41);
    EXPECT_EQ(f.d.KOSUU, kosuu);
    EXPECT_EQ(f.d.X_a(40), x40);
    EXPECT_EQ(f.d.X_a(40) * f.d.Y_a(40), dy);
  }
}

// Up to 2^24 single precision holds every whole number, and a quotient that is not whole
// never rounds to one: 2^24 still gets its 25 divisors right.
TEST(DivisorPairs, SearchesUpToTwoToThe24) {
  FigureFixture f;
  f.d.DY = -16777216;
  drill::FindDivisorPairs(f.d);
  EXPECT_EQ(f.d.DY, 16777216);
  EXPECT_EQ(f.d.P, 25);  // every divisor but 2^24 itself
  EXPECT_EQ(f.d.KOSUU, 13);
  EXPECT_EQ(f.d.X_a(13), 4096);
  EXPECT_EQ(f.d.Y_a(13), 4096);
  EXPECT_EQ(f.d.X_a(24), 8388608);
  EXPECT_EQ(f.d.Y_a(24), 2);
}

// Beyond 2^24 most quotients would look whole and the search would take minutes to hours
// (2^25 once never ended): a number out of range, as elsewhere, is a runtime error.
TEST(DivisorPairs, ANumberBeyondTwoToThe24IsARuntimeError) {
  for (const float dy : {16777218.0f, 33554432.0f, 1e10f, -1e10f, 1e12f, INFINITY}) {
    SCOPED_TRACE(testing::Message() << "DY " << dy);
    FigureFixture f;
    f.d.DY = dy;
    EXPECT_THROW(drill::FindDivisorPairs(f.d), scr::RuntimeError);
  }
}

std::string Box(float x, float y, int fill) {
  return scr::TraceLine("LINE").Num(x).Num(y).Num(x + 96).Num(y + 18).Int(15).Int(2).Int(fill).Int(0).str();
}

// The cells among the trace lines: filled boxes framed in colour 15.
std::vector<std::string> Cells(const std::vector<std::string>& trace) {
  std::vector<std::string> out;
  for (const std::string& line : Only(trace, "LINE"))
    if (line.find("\t15\t2\t") != std::string::npos) out.push_back(line);
  return out;
}

struct TableFixture : FigureFixture {
  TableFixture() {
    d.XKUMI = 100;
    d.YKUMI = 100;
    d.X_sa(1) = "A";
    d.X_sa(2) = "B";
  }
};

TEST(DivisorPairTable, DrawsTheHeaderAndARowWithItsMarkPerPair) {
  TableFixture f;
  f.d.KOSUU = 2;
  f.d.RAB_sa(1) = "3";
  f.d.RABM_sa(1) = "2";
  f.d.RAB_sa(2) = "6";
  f.d.RABM_sa(2) = "2";
  f.d.WA = -1;
  f.d.X_a(1) = 1;
  f.d.NAKA = 1;
  drill::DrawDivisorPairTable(f.d);
  EXPECT_EQ(Cells(f.trace), (std::vector<std::string>{Box(100, 100, 2), Box(196, 100, 2), Box(100, 118, 4),
                                                            Box(196, 118, 4), Box(100, 136, 4), Box(196, 136, 4)}));
  // |3 - 2| is the target 1, |6 - 2| is not. Each text stands centred in its cell.
  const auto texts = Only(f.trace, "TEXT");
  const std::vector<std::string> row_texts(texts.begin() + 2, texts.end());
  EXPECT_EQ(row_texts, (std::vector<std::string>{
                           Text(126, 118, 13, "３"), Text(142, 118, 13, "と"), Text(158, 118, 13, "２"),
                           Text(238, 118, 13, "○"),
                           Text(126, 136, 13, "６"), Text(142, 136, 13, "と"), Text(158, 136, 13, "２"),
                           Text(238, 136, 13, "×")}));
  EXPECT_EQ(f.d.X, 292);
  EXPECT_EQ(f.d.Y, 136);
  EXPECT_EQ(f.d.NAKA, 1);
}

// Rows 1 to KOSUU, at least one and at most ten (RAB$() ends at 10); a root inside a stacked
// fraction in row 1 changes II in the label box and must not change the count.
TEST(DivisorPairTable, DrawsOneToTenRows) {
  const std::pair<float, int> cases[] = {{0, 1}, {-3, 1}, {2.5f, 2}, {12, 10}, {2, 2}};
  for (const auto& [kosuu, rows] : cases) {
    SCOPED_TRACE(testing::Message() << "KOSUU " << kosuu);
    TableFixture f;
    f.d.KOSUU = kosuu;
    f.d.RAB_sa(1) = "ﾀ!123ﾝ/3ﾀ"_sj;
    drill::DrawDivisorPairTable(f.d);
    EXPECT_EQ(Cells(f.trace).size(), 2 + 2 * rows);
    EXPECT_EQ(f.d.Y, 100 + 18 * rows);
  }
}

}  // namespace
