#pragma once
// Work members that only the expression display routines use (loop counters, saved
// positions, partial strings, glyph tables). A caller keeps nothing of its own in them.
// Work members the display shares with other folders (TA1, LEM, NAGASA, X1 ...) are in Drill.
#include <string>

#include "screen/checked_array.h"

namespace drill {

struct DisplayMembers {
  // Glyph tables and look-up positions.
  std::string HENK1_s, HENK2_s, HENK_s, HENK3_s;
  float N1 = 0;

  // Blank removal and the tall root's overline.
  std::string X9_s;
  std::string X8_s;       // written only: RemoveSpaces' last byte
  float KB8 = 0, IB8 = 0;  // written only: RemoveSpaces' byte count and its loop's end (+1)
  float X_XX = 0;

  // Renderer: the pen line kept while a fraction is drawn, the rest kept while a box is drawn.
  float YMOTO = 0;
  std::string AA1_s;

  // Stacked fractions: the raw parts and the pen of a part's root scan.
  std::string RTASKAI1_s, RTASKAI2_s;
  float TXX = 0, TYY = 0;

  // Label boxes and their width measure.
  float LT = 0, LT1 = 0, LT2 = 0, LT3 = 0;
  float LTT = 0;  // written only: MeasureExprWidth's character count of the text being cut
  float Y3 = 0, N2 = 0, CCC4 = 0;
  std::string A1_s;

  // Fraction reduction.
  float DS1 = 0, DB1 = 0, YAK = 0, YAK1 = 0, E1 = 0, E2 = 0;
  float LB8 = 0;  // written only: GcdLcm's product of its inputs
  std::string DS1_s, DA1_s, DS_s, DB_s, A21_s, FDS1_s;
  std::string A31_s;  // written only: ReduceFraction's working line with its sign

  // Fraction sum.
  float DSM1 = 0, DBM1 = 0, DSM2 = 0, DBM2 = 0, DS2 = 0, DS4 = 0;
  std::string DS2_s, DS4_s, A11_s, A4_s, A41_s;
};

}  // namespace drill
