/*
 * Fills X$ from letter tables and draws distinct letters: each pick but the last goes through
 * TakeEntry, so X$(1..count) keeps only unused letters. Also tosses P between the two letter
 * pairs.
 */
#include "framework/problem/letters.h"

#include "framework/problem/take_entry.h"

namespace drill {

void SetLetterTable(Drill& d, std::string_view table) {
  // X$ is indexed from 1: "ab" writes X$(1) = "a", X$(2) = "b".
  for (size_t i = 0; i < table.size(); ++i) d.X_sa(i + 1.0) = std::string(1, table[i]);
}

void DrawDifferentLetters(Drill& d, std::string_view table, float count,
                          std::span<const LetterDraw> draws, float* counter) {
  SetLetterTable(d, table);
  for (size_t k = 0; k < draws.size(); ++k) {
    const LetterDraw& draw = draws[k];
    draw.pick = d.screen.RND_INT(draw.choices, 1);
    draw.letter = d.X_sa(draw.pick);
    if (k + 1 == draws.size()) break;
    TakeEntry(d.X_sa, draw.pick, count, counter);
    // The next pick's range is its own draw.choices, not count, so each draw's choices sets how
    // many letters it can reach.
    --count;
  }
}

namespace {

// The pair's letters, one to each member in order.
void GivePair(std::initializer_list<std::string*> members, std::string_view pair) {
  size_t k = 0;
  for (std::string* member : members) *member = std::string(1, pair.at(k++));
}

}  // namespace

void DrawLetterPairs(Drill& d, std::initializer_list<std::string*> one,
                     std::initializer_list<std::string*> other) {
  d.P = d.screen.RND_INT(2, 1);
  GivePair(one, d.P == 1 ? "ab" : "xy");
  GivePair(other, d.P == 1 ? "xy" : "ab");
}

}  // namespace drill
