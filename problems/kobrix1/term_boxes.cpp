/*
 * Draws the term rows by loading the drill's shared label-box inputs and then calling a framework
 * routine. DrawBox is the single funnel, and the routine draws at the pen in d.X, d.Y.
 * DrawBracketFrame moves the pen itself, so it must come before the terms it encloses. DrawTermRow
 * places the pen, and DrawTerms carries on from wherever the pen stands.
 */
#include "problems/kobrix1/term_boxes.h"

#include "framework/display/display.h"
#include "problems/kobrix1/conventions.h"

namespace kobrix1 {
namespace {

constexpr float kTextColour = 13;
constexpr float kOutline = 15;
constexpr float kBackground = 0;
constexpr float kFrameFill = 14;
constexpr float kBoxHeight = 18;
constexpr float kFrameHeight = 26;
constexpr float kOperatorWidth = 32;

// Every call writes all seven inputs, so no value from an earlier box carries into this one.
void DrawBox(drill::Drill& d, void (*routine)(drill::Drill&), float outline, float fill,
             float width, float height, Bullet bullet, const std::string& text) {
  d.CCC1 = kTextColour;
  d.CCC2 = outline;
  d.CCC3 = fill;
  d.HABA = width;
  d.TATE = height;
  // NAKA -1 asks the routine for the sign-change bullet; 1 draws none.
  d.NAKA = bullet == Bullet::SignChange ? -1 : 1;
  d.A_s = text;
  routine(d);
}

}  // namespace

void DrawTermBox(drill::Drill& d, const Term& term) {
  // A deciding number of 2 gives fill 3, while -2 or 0 gives fill 5, so a zero term is coloured
  // like a negative one.
  DrawBox(d, term.kind == Term::Letter ? drill::DrawLabelHexBox : drill::DrawLabelBox, kOutline,
          term.deciding > 0 ? 3 : 5, term.width, kBoxHeight, term.bullet, term.text);
}

void DrawOperatorBox(drill::Drill& d, const std::string& sign) {
  // Outline and fill both take the background colour, so only the sign text shows.
  DrawBox(d, drill::DrawLabelBox, kBackground, kBackground, kOperatorWidth, kBoxHeight,
          Bullet::None, sign);
}

void DrawBracketFrame(drill::Drill& d, float x, float y, float width) {
  d.X = x;
  // The frame starts 4 px above the row and is 26 high against the boxes' 18, which leaves 4 px of
  // frame above and below each enclosed box.
  d.Y = y - 4;
  DrawBox(d, drill::DrawLabelBox, kOutline, kFrameFill, width, kFrameHeight, Bullet::None, "");
  // The pen moves 8 px in, so the enclosed terms start inside the frame's left edge.
  d.X = x + 8;
  d.Y = y;
}

void DrawTermRow(drill::Drill& d, float x, float y, std::span<const Term> terms) {
  d.X = x;
  d.Y = y;
  DrawTerms(d, terms);
}

void DrawTerms(drill::Drill& d, std::span<const Term> terms) {
  for (const Term& term : terms) DrawTermBox(d, term);
}

void DrawTermLine(drill::Drill& d, int row, std::span<const Term> terms) {
  std::string line = "=";
  // The texts are joined without separators, so each term must already carry its own sign.
  for (const Term& term : terms) line += term.text;
  DrawWorkedLine(d, row, 15, line);
  DrawTermRow(d, d.X_a(32), d.Y_a(row), terms);
}

}  // namespace kobrix1
