#pragma once
// What the problems from 8 on share: each shows a condition (a letter equal to a number) and
// an expression, and asks for the expression's value. Two problems form a twin pair with one
// draw of two sets (set 1 from T(1) and F$(1), set 2 from T(21) and F$(21)); each start runs
// the whole draw and shows its own set.
#include <string>

#include "problems/varlum2/conventions.h"

namespace varlum2 {

// The start of a value problem up to its texts: IM, the work area, the frame from (48, 59) to
// (480, wy2 + 4), the emptied answer parts, the pair's draw, NumbersToStrings, the letters,
// and the grid with rows from 234, 36 px apart, down to Y(last_row).
struct ValueOpening {
  float number;
  void (*draw)(Drill&);  // the pair's draw of both sets into T()
  void (*letters)(Drill&);
  float wy2 = 135;
  int last_row = 36;
};
void OpenValueProblem(Drill& d, const ValueOpening& p);

// The single-letter choice: F$(1) one of a, b, x, y (P = INT(4r+1)); the other three close up
// in X$(1..3); F$(21) one of them (P = INT(3r+1)).
void ChooseLetters(Drill& d);

// "次の場合に、式の値を求めなさい。"
const std::string& ValueInstruction();

// The letter of set s (0 or 20), "=" and its number: "a=-3".
std::string Condition(Drill& d, int s);

// The condition line at (64, 108) and the expression line at (X(31), Y(31)), colour 15.
void DrawConditionLine(Drill& d, const std::string& text);
void DrawExpressionLine(Drill& d, const std::string& text);

// One answer field labelled " ① " or " ② " (item "①" or "②"), no unit behind it.
void SetValueAnswerSlot(Drill& d, const std::string& item);

// The value's text as the expected answer; a value above 0 is accepted with a leading "+"
// as well (TKAI$(1,2) and so TKAI1$), a value that is not is accepted only as it stands.
void StoreValue(Drill& d, const std::string& value, bool above_zero);

// The substitution sentence at (X(31) + 48, Y(row)): the conditions, then "を代入すると".
void DrawSubstituting(Drill& d, int row, const std::string& conditions);

// A remark in colour 11 on the line just drawn, 48 px behind its end; XI1, YI1 keep that end.
void DrawRemarkBehind(Drill& d, const std::string& text);

// The worked value "=" + value in colour 13 at (X(31) + 16, Y(row)).
void DrawValue(Drill& d, int row, const std::string& value);

// The rule panel on finding the value of an expression, right of the question frame: the
// first hint of every value problem. Text only; leaves XI = 528.
void ValueRulePanel(Drill& d);

}  // namespace varlum2
