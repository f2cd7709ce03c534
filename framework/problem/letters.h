#pragma once
// The letter tables that problem starts write into X$(1..n), and the draw of different
// letters from one: a drawn letter is taken out by moving the entries behind it one place
// down (the last of them keeps its old value; nothing is cleared), so that the next draw
// finds only the letters not drawn yet at the front. Also the coin between the letter pairs
// a, b and x, y.
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "framework/state/drill.h"

namespace drill {

// X$(1..n) = the letters of table, one each: "abxy" writes "a", "b", "x", "y".
void SetLetterTable(Drill& d, std::string_view table);

// One letter of a draw: pick = INT(r*choices + 1), and letter = X$(pick). The pick is the
// drill-state member the caller names (P, B ...); several draws may name the same member.
struct LetterDraw {
  float& pick;
  std::string& letter;
  float choices;
};

// The table written anew, then the draws in order, among X$(1..count) (a table may hold more
// letters behind them, which never move). Each letter but the last is taken out:
// X$(i) = X$(i + 1) for i = pick .. count - 1, and count goes down by one. counter, where the
// caller names one, is the member the loop counts i in, for a later line that reads it.
void DrawDifferentLetters(Drill& d, std::string_view table, float count,
                          std::span<const LetterDraw> draws, float* counter = nullptr);

// One draw P = INT(RND * 2 + 1) between the pairs a, b and x, y: P = 1 gives the members of
// `one` a, b and those of `other` x, y (in order: the first member the first letter), P = 2
// the other way round. Each list names at most two members; `other` may be empty. Comes after
// NumbersToStrings, which writes "0" into every F$().
void DrawLetterPairs(Drill& d, std::initializer_list<std::string*> one,
                     std::initializer_list<std::string*> other = {});

}  // namespace drill
