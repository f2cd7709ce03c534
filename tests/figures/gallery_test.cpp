// The figure gallery: each picture is drawn on a fresh headless screen and written to
// gallery/<name>.png beside the test binary (build/gallery/grid.png ...), for a person to
// look at; a few of its pixels are checked here. A new picture is one more row of kPictures.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/figures/figure_fixture.h"

namespace {

using figuretest::FigureFixture;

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

const Picture kPictures[] = {
    {"grid", Grid, {{800, 300, 3}, {700, 340, 3}, {720, 190, 10}, {640, 181, 10}, {640, 185, 0}}},
    {"grid_plots", GridPlots, {{800, 340, 15}, {842, 386, 12}, {840, 328, 15}, {880, 180, 15}}},
    {"point_entry", PointEntry, {{832, 324, 15}, {752, 276, 15}, {880, 372, 15}, {800, 350, 3}}},
    {"dot_lines", DotLines, {{800, 324, 14}, {864, 292, 14}, {656, 396, 14}, {704, 300, 15}, {800, 404, 11}}},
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
