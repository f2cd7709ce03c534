#pragma once
// What the problems from 8 on share: each shows a condition (a letter equal to a number) and
// an expression, and asks for the expression's value. Two problems form a twin pair with one
// draw of two sets (set 1 from T(1) and F$(1), set 2 from T(21) and F$(21)); each start runs
// the whole draw and shows its own set.
#include <string>

#include "problems/varlum2/conventions.h"

namespace varlum2 {

// The start of a value problem up to its texts: IM, the work area, the frame from (48, 59) to
// (480, wy2 + 4), the emptied answer parts (and the point table), the pair's draw,
// NumbersToStrings, the letters, and the grid with rows from 234, 36 px apart, down to
// Y(last_row).
struct ValueOpening {
  float number;
  void (*draw)(Drill&);  // the pair's draw of both sets into T()
  void (*letters)(Drill&);
  float wy2 = 135;
  int last_row = 36;
  // Problems 12 to 17 also zero G(1..10, 1..2), though nothing they reach reads it.
  bool clears_points = false;
};
void OpenValueProblem(Drill& d, const ValueOpening& p);

// The one letter of each set, different: F$(1) one of a, b, x, y (P = INT(4r+1)); the other
// three close up in X$(1..3); F$(21) one of them (P = INT(3r+1)).
void DrawDifferentSetLetters(Drill& d);

// "次の場合に、式の値を求めなさい。" and, over item ② of problems 13 and 15,
// "次の場合に、それぞれの式の値を求めなさい。"
const std::string& ValueInstruction();
const std::string& EachValueInstruction();

// The letter of set s (0 or 20), "=" and its number: "a=-3".
std::string Condition(Drill& d, int s);

// What a value problem shows of its set, under the item "①" or "②".
struct ValueQuestion {
  const std::string& instruction;
  const std::string& item;
  std::string condition;   // at (64, 108), behind the item and a full-width blank
  std::string expression;  // at (X(31), Y(31)), behind the item and a blank
};

// The instruction, condition and expression lines in colour 15, and one answer field labelled
// with the item (" ① "), no unit behind it.
void ShowValueQuestion(Drill& d, const ValueQuestion& q);

// The value's text as the expected answer; a value above 0 is accepted with a leading "+"
// as well (TKAI$(1,2) and so TKAI1$), a value that is not is accepted only as it stands.
void StoreValue(Drill& d, const std::string& value, bool above_zero);

// The end of problems 12 to 17: StoreValue, and the hand-over with no guidance and the minus
// pair as the third form, from set 1's first number even where set 2 is shown ("--3,-3").
Next CloseSignedValue(Drill& d, const std::string& value, bool above_zero);

// The substitution sentence at (X(31) + 48, Y(row)): the conditions, then "を代入すると".
void DrawSubstituting(Drill& d, int row, const std::string& conditions);

// A remark in colour 11 behind the substitution line just drawn, 48 px behind its end; XI1,
// YI1 keep that end.
void DrawSubstitutionRemark(Drill& d, const std::string& text);

// The remark behind the substitution line of a negated square: "-b^2=-1*b*b", b the letter
// of set 2.
void DrawMinusSquareRemark(Drill& d);

// The worked value "=" + value in colour 13 at (X(31) + 16, Y(row)).
void DrawValue(Drill& d, int row, const std::string& value);

// The rule panel on finding the value of an expression, right of the question frame: the
// first hint of every value problem. Text only; leaves XI = 528.
void ValueRulePanel(Drill& d);

}  // namespace varlum2
