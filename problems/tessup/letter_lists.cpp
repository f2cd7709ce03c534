/*
 * Random position draws and letter draws without replacement from the list a, b, x, y.
 */
#include "problems/tessup/letter_lists.h"

#include <vector>

#include "framework/problem/letters.h"
#include "problems/tessup/members.h"

namespace tessup {

float DrawPosition(drill::Drill& d, float n) {
  d.P = d.screen.RND_INT(n, 1);
  return d.P;
}

void DrawLettersFromAbxy(drill::Drill& d, std::initializer_list<std::string*> letters) {
  std::vector<drill::LetterDraw> draws;
  // Counts down from 4, the number of letters still in the list for each draw.
  float left = 4;
  for (std::string* letter : letters) draws.push_back({d.P, *letter, left--});
  drill::DrawDifferentLetters(d, "abxy", 4, draws, &M(d).KK);
}

}  // namespace tessup
