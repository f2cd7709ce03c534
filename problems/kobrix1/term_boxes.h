#pragma once
// Term boxes: the worked steps of the bracket and sum problems show each term of an
// expression as a box on a row, coloured by its sign. A letter term stands in a hexagon, a
// number term in a rectangle, each filled 3 when its deciding number is above 0 and 5
// otherwise, with its text in colour 13; a sign between terms stands in a box of the
// background colour, so only the sign shows; the terms of a bracket lie on a frame filled 14;
// a term whose sign a bracket after "-" changes carries a bullet of the other fill colour.
// Each box sets all seven inputs of the label-box routines (CCC1, CCC2, CCC3, HABA, TATE,
// NAKA, A$) and draws at the pen, which it leaves at its right edge on the row's y: the
// boxes of a row abut, a box widened for a long text pushing the rest of the row along.
#include <span>
#include <string>
#include <utility>

#include "framework/state/drill.h"

namespace kobrix1 {

enum class Bullet { None, SignChange };

struct Term {
  enum Kind { Letter, Number } kind;
  std::string text;
  float deciding;  // the number whose sign fills the box
  float width;
  Bullet bullet = Bullet::None;
};

// A letter term: a hexagon 64 x 18.
inline Term LetterTerm(std::string text, float deciding, Bullet bullet = Bullet::None) {
  return {Term::Letter, std::move(text), deciding, 64, bullet};
}
// A number term: a rectangle width (32 or 48) x 18.
inline Term NumberTerm(std::string text, float deciding, float width,
                       Bullet bullet = Bullet::None) {
  return {Term::Number, std::move(text), deciding, width, bullet};
}

// The term's box at the pen.
void DrawTermBox(drill::Drill& d, const Term& term);

// "+" or "-" in a 32 x 18 box of colour 0 at the pen.
void DrawOperatorBox(drill::Drill& d, const std::string& sign);

// The empty frame of a bracket, width x 26 from (x, y - 4), then the pen at (x + 8, y) for
// the terms it encloses.
void DrawBracketFrame(drill::Drill& d, float x, float y, float width);

// The pen at (x, y), then the terms in order.
void DrawTermRow(drill::Drill& d, float x, float y, std::span<const Term> terms);

// The terms from the pen on.
void DrawTerms(drill::Drill& d, std::span<const Term> terms);

// A worked line of terms on Y(row): "=" and the terms' texts joined, in colour 15 one cell
// right of the question (X(31) + 16), then the same terms as boxes from X(32).
void DrawTermLine(drill::Drill& d, int row, std::span<const Term> terms);

}  // namespace kobrix1
