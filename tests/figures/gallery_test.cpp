// The figure gallery: each picture is drawn on a fresh headless screen and written to
// gallery/<name>.png beside the test binary (build/gallery/grid.png ...), for a person to
// look at; a few of its pixels are checked here. A new picture is one more row of kPictures.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "framework/display/display.h"
#include "screen/cp932.h"
#include "screen/numtext.h"
#include "tests/figures/geometry_fixture.h"

namespace {

using figuretest::FigureFixture;
using figuretest::SetAngle;
using figuretest::SetPoints;

struct Pixel {
  int x, y, colour;
};

struct Picture {
  const char* name;
  void (*draw)(FigureFixture& f);
  std::vector<Pixel> pixels;
};

void Grid(FigureFixture& f) { drill::DrawCoordGrid(f.d); }

// A point, then a line (whose grid is drawn over the point), then a dotted line with the
// y of its left end before its label, lifted one step.
void GridPlots(FigureFixture& f) {
  f.d.XG = 2.5f;
  f.d.YG = -3;
  f.d.CCC2 = 12;
  f.d.AAA_s = "P";
  drill::PlotGridPoint(f.d);
  f.d.AA = 2;
  f.d.BB = 0;
  f.d.AAA_s = "y=2x";
  drill::PlotLineSlopeIntercept(f.d);
  f.d.AA = -0.5f;
  f.d.BB = 2;
  f.d.KOSUU = 8;
  f.d.HYOUJI = 1;
  f.d.KASANARI = 1;
  f.d.AAA_s = "y=-0.5x+2";
  drill::PlotDottedLine(f.d);
}

// Three named points placed with the cursor keys, listed at the left.
void PointEntry(FigureFixture& f) {
  f.d.KOSUU = 3;
  f.d.P1 = 0;
  f.d.GX = 800;
  f.d.GY = 340;
  f.d.HYOUJI = 1;
  f.d.T_sa(11) = "A";
  f.d.T_sa(12) = "B";
  f.d.T_sa(13) = "C";
  f.screen.AddKeys("{Right}{Right}{Up}{Enter}"
                   "{Left}{Left}{Left}{Left}{Left}{Up}{Up}{Up}{Enter}"
                   "{Right}{Right}{Right}{Right}{Right}{Right}{Right}{Right}{Down}{Down}{Down}{Down}"
                   "{Down}{Down}{Enter}");
  drill::EnterGridPoints(f.d);
}

// A segment solid from x -4 to 6 and dotted beyond, an upright line and a general line.
void DotLines(FigureFixture& f) {
  f.d.AA = 0.5f;
  f.d.BB = 1;
  f.d.AAA_s = "";
  drill::PlotLineSlopeIntercept(f.d);  // the grid, and the ends the segment's label stands on
  f.TakeTrace();
  f.d.AA1 = -4;
  f.d.AA2 = 6;
  f.d.CCC2 = 14;
  f.d.KASANARI = 0;
  f.d.HYOUJI = 0;
  f.d.AAA_s = "y=0.5x+1";
  drill::PlotSegmentWithExtensions(f.d);
  f.d.CC = -6;
  f.d.AAA_s = "x=-6";
  drill::PlotVerticalLine(f.d);
  f.d.AA = 1;
  f.d.BB = 2;
  f.d.CC = -8;
  f.d.CCC2 = 11;
  f.d.AAA_s = "";
  drill::PlotLineGeneral(f.d);
}

// The geometry frame in colour 7, then a segment in colour 7 as the marks' backdrop.
void GeometryFrame(FigureFixture& f) {
  f.d.CCC2 = 7;
  drill::DrawGeometryFrame(f.d);
}

void Segment(FigureFixture& f, float ax, float ay, float bx, float by) {
  SetPoints(f.d, {ax, ay, bx, by});
  f.screen.LINE(ax, ay, bx, by, 7);
}

// Two arrows, chevrons past the middle of a level segment, ticks about the middle of a
// sloping one.
void GeometryMarks(FigureFixture& f) {
  GeometryFrame(f);
  f.d.CCC2 = 14;
  f.d.NAGASA = 12;
  const float arrows[][4] = {{840, 200, 1000, 200}, {1140, 480, 1060, 220}};  // tail, tip
  for (const auto& arrow : arrows) {
    f.d.ZX = arrow[0];
    f.d.ZY = arrow[1];
    f.d.ZX0 = arrow[2];
    f.d.ZY0 = arrow[3];
    drill::DrawArrow(f.d);
  }
  Segment(f, 840, 300, 1100, 300);
  f.d.A = f.d.B = 1;
  f.d.NAGASA = 8;
  f.d.HONSU = 2;
  f.d.CCC2 = 12;
  drill::DrawChevrons(f.d);
  Segment(f, 840, 380, 1100, 460);
  f.d.NAGASA = -1;
  f.d.HONSU = 3;
  f.d.CCC2 = 11;
  drill::DrawEqualTicks(f.d);
}

// Through A and B, its parallel and its perpendicular through C, and a circle through A, B.
void ConstructionLines(FigureFixture& f) {
  GeometryFrame(f);
  SetPoints(f.d, {900, 300, 1000, 400});
  f.d.CCC2 = 14;
  drill::DrawLineThroughPoints(f.d);
  f.d.CX = 900;
  f.d.CY = 200;
  f.d.CCC2 = 12;
  drill::DrawParallelLine(f.d);
  f.d.CX = 992;
  f.d.CY = 336;
  f.d.CCC2 = 11;
  drill::DrawPerpendicularLine(f.d);
  f.d.DD = 50;
  f.d.CCC2 = 13;
  drill::DrawCircleThroughPoints(f.d);
}

void AngleAt(FigureFixture& f, float x0, float y0, float x1, float y1, float x2, float y2, float honsu) {
  SetAngle(f.d, x0, y0, x1, y1, x2, y2);
  f.screen.LINE(x0, y0, x1, y1, 7);
  f.screen.LINE(x0, y0, x2, y2, 7);
  f.d.NAGASA = 20;
  f.d.HONSU = honsu;
  drill::DrawAngleArc(f.d);
}

// Rays right then up (the quarter between them), up then right (three quarters), a sector,
// a right-angle mark on a sloping line, and the dotted arch on both sides of one segment.
void AngleMarks(FigureFixture& f) {
  GeometryFrame(f);
  f.d.CCC2 = 15;
  f.d.CCC3 = 11;
  AngleAt(f, 840, 240, 920, 240, 840, 170, 2);
  AngleAt(f, 1000, 240, 1000, 170, 1080, 240, 1);
  f.d.CCC3 = 4;
  AngleAt(f, 860, 370, 960, 370, 810, 310, 0);
  Segment(f, 1060, 360, 1170, 250);
  f.d.CX = 1060;
  f.d.CY = 250;
  f.d.ITI = 1;
  f.d.NAGASA = 12;
  f.d.CCC2 = 14;
  drill::DrawRightAngleMark(f.d);
  f.screen.LINE(f.d.CX, f.d.CY, f.d.EX, f.d.EY, 7);
  f.screen.LINE(960, 460, 1120, 460, 7);
  for (float houkou : {0.0f, 1.0f}) {
    f.d.ZX0 = 960;
    f.d.ZY0 = 460;
    f.d.ZX1 = 1120;
    f.d.ZY1 = 460;
    f.d.TAKASA = 2;
    f.d.HABA = 6;
    f.d.HOUKOU = houkou;
    f.d.CCC2 = houkou > 0 ? 10 : 14;
    drill::DrawDottedArch(f.d);
  }
}

// A triangle with its vertices named, the foot of the altitude from C with its right-angle
// mark, the bisector at A with its name, and where the two cross, named away from C.
void ConstructionPoints(FigureFixture& f) {
  GeometryFrame(f);
  const float ax = 860, ay = 480, bx = 1130, by = 480, cx = 1000, cy = 220;
  f.screen.CONNECT({{ax, ay}, {bx, by}, {cx, cy}, {ax, ay}}, 7);
  f.d.CX = cx;
  f.d.CY = cy;
  Segment(f, ax, ay, bx, by);
  drill::FootOfPerpendicular(f.d);
  f.screen.LINE(cx, cy, f.d.EX, f.d.EY, 14);
  f.d.ITI = 2;
  f.d.NAGASA = 12;
  f.d.CCC2 = 14;
  drill::DrawRightAngleMark(f.d);
  const struct {
    float x, y, iti;
    const char* name;
  } vertices[] = {{ax, ay, 3, "A"}, {bx, by, 0, "B"}, {cx, cy, 1, "C"}};
  f.d.CCC1 = 15;
  f.d.YITI = 0;
  for (const auto& v : vertices) {
    f.d.X = v.x;
    f.d.Y = v.y;
    f.d.ITI = v.iti;
    f.d.AA_s = v.name;
    drill::LabelBesidePoint(f.d);
  }
  SetAngle(f.d, ax, ay, bx, by, cx, cy);
  f.d.ITI = 0;
  f.d.NAGASA = 200;
  drill::BisectorPoint(f.d);
  f.screen.LINE(ax, ay, f.d.AX, f.d.AY, 12);
  f.d.NAGASA = 48;
  f.d.XITI = 8;
  f.d.YITI = -4;
  f.d.AA_s = "θ"_sj;
  f.d.CCC1 = 12;
  drill::LabelOnBisector(f.d);
  f.d.BX = ax;  // the bisector (A is now its far point) against the altitude
  f.d.BY = ay;
  f.d.DX = f.d.EX;
  f.d.DY = f.d.EY;
  drill::IntersectLines(f.d);
  f.screen.CIRCLE(f.d.AX2, f.d.AY2, 3, 13, 1, 0, 1, 13);
  f.d.ZX0 = f.d.AX2;
  f.d.ZY0 = f.d.AY2;
  f.d.ZX1 = cx;
  f.d.ZY1 = cy;
  f.d.NAGASA = 20;
  f.d.AA_s = "P";
  f.d.CCC1 = 13;
  drill::LabelOppositePoint(f.d);
}

// The pairs of 12 in a table marked against a difference of 1 (WA -1, target X(1) = 1).
void DivisorTable(FigureFixture& f) {
  f.d.DY = 12;
  drill::FindDivisorPairs(f.d);
  for (int k = 1; k <= f.d.KOSUU; ++k) {
    f.d.RAB_sa(k) = scr::STR4_s(f.d.X_a(k)).substr(1);  // without the sign's blank
    f.d.RABM_sa(k) = scr::STR4_s(f.d.Y_a(k)).substr(1);
  }
  f.d.XKUMI = 100;
  f.d.YKUMI = 100;
  f.d.X_sa(1) = "かけて12"_sj;
  f.d.X_sa(2) = "差が1"_sj;
  f.d.WA = -1;
  drill::DrawDivisorPairTable(f.d);
}

void DrawAt(FigureFixture& f, void (*routine)(drill::Drill&), const std::string& text, float x, float y) {
  f.d.A_s = text;
  f.d.X = x;
  f.d.Y = y;
  routine(f.d);
}

// Signed fractions (a sign, a longer denominator, a denominator 1) and underlined texts.
void SignedFraction(FigureFixture& f) {
  f.d.CCC1 = 15;
  DrawAt(f, drill::DrawSignedFraction, "-12/5", 100, 200);
  DrawAt(f, drill::DrawSignedFraction, "=3/45", 300, 200);
  DrawAt(f, drill::DrawSignedFraction, "7/1", 500, 200);
  f.d.CCC1 = 14;
  DrawAt(f, drill::DrawUnderlinedText, "AB", 100, 300);
  DrawAt(f, drill::DrawUnderlinedText, "分数"_sj, 300, 300);
}

// The box as it stands while the routine waits (no key comes).
void PromptBox(FigureFixture& f) { f.RunOnKeys(drill::WaitAnyKeyBox, ""); }

// Rewritten terms and simplified roots, each as "before" and "after" expressions in a row.
void Strings(FigureFixture& f) {
  struct Rewrite {
    void (*routine)(drill::Drill&);
    const char* term;
  };
  const Rewrite rewrites[] = {
      {drill::RemovePlusSigns, "a+b+c"},        {drill::RemoveParentheses, "(x)-(y)"},
      {drill::ParenthesizeIfNegative, "-2"},    {drill::RemoveParensAndPlus, "+(2)+(-3)"},
      {drill::FlipLeadingSign, "-3"},
  };
  float y = 100;
  const auto row = [&f, &y](const std::string& before, std::string after) {
    f.d.CCC1 = 15;
    f.d.X = 100;
    f.d.Y = y;
    f.d.AA_s = before;
    drill::DrawExpression(f.d);
    f.d.CCC1 = 14;
    f.d.X = 400;
    f.d.AA_s = after;
    drill::DrawExpression(f.d);
    y += 40;
  };
  for (const Rewrite& r : rewrites) {
    f.d.A_s = r.term;
    r.routine(f.d);
    row(r.term, f.d.A_s);
  }
  for (float n : {72.0f, 4.0f, 7.0f, 10201.0f}) {
    f.d.R1B = n;
    drill::SimplifySquareRoot(f.d);
    row("!" + scr::STR4_s(f.d.R1B1).substr(1) + "ﾝ"_sj, f.d.RABM_s + f.d.RAB_s);
  }
}

const Picture kPictures[] = {
    {"grid", Grid, {{800, 300, 3}, {700, 340, 3}, {720, 190, 10}, {640, 181, 10}, {640, 185, 0}}},
    {"grid_plots", GridPlots, {{800, 340, 15}, {842, 386, 12}, {840, 328, 15}, {880, 180, 15}}},
    {"point_entry", PointEntry, {{832, 324, 15}, {752, 276, 15}, {880, 372, 15}, {800, 350, 3}}},
    {"dot_lines", DotLines, {{800, 324, 14}, {864, 292, 14}, {656, 396, 14}, {704, 300, 15}, {800, 404, 11}}},
    {"geometry_marks", GeometryMarks, {{800, 300, 7}, {900, 200, 14}, {978, 300, 12}, {970, 420, 11}, {1000, 350, 0}}},
    {"construction_lines", ConstructionLines, {{950, 350, 14}, {1000, 300, 12}, {1100, 228, 11}, {1071, 315, 13}}},
    {"angle_marks", AngleMarks,
     {{854, 226, 11}, {826, 254, 0}, {986, 254, 11}, {1014, 226, 0}, {865, 361, 4}, {1040, 428, 14}, {1040, 492, 10}}},
    {"construction_points", ConstructionPoints, {{1001, 481, 15}, {1000, 300, 14}, {1000, 396, 13}}},
    {"divisor_table", DivisorTable, {{101, 101, 2}, {291, 101, 2}, {101, 120, 4}, {100, 130, 15}, {101, 170, 4}, {101, 173, 0}}},
    {"signed_fraction", SignedFraction, {{108, 316, 14}, {148, 316, 14}, {149, 316, 0}, {348, 316, 14}, {349, 316, 0}}},
    {"prompt_box", PromptBox, {{200, 640, 4}, {96, 660, 13}, {400, 660, 13}, {95, 660, 0}}},
    {"strings", Strings, {{420, 295, 14}, {500, 295, 14}, {420, 294, 0}}},
};

std::filesystem::path GalleryDir() {
  return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "gallery";
}

class Gallery : public testing::TestWithParam<Picture> {};

TEST_P(Gallery, DrawsAndWritesThePicture) {
  const Picture& picture = GetParam();
  FigureFixture f;
  picture.draw(f);
  for (const Pixel& p : picture.pixels)
    EXPECT_EQ(f.screen.PixelColour(p.x, p.y), p.colour) << p.x << "," << p.y;
  std::filesystem::create_directories(GalleryDir());
  const std::filesystem::path png = GalleryDir() / (std::string(picture.name) + ".png");
  f.screen.WritePng(png.string());
  EXPECT_TRUE(std::filesystem::file_size(png) > 0);
}

INSTANTIATE_TEST_SUITE_P(Figures, Gallery, testing::ValuesIn(kPictures),
                         [](const testing::TestParamInfo<Picture>& info) { return std::string(info.param.name); });

}  // namespace
