#include "problems/tessup/letter_lists.h"

#include "problems/tessup/members.h"

namespace tessup {

float DrawPosition(drill::Drill& d, float n) {
  d.P = d.scr.RND_INT(n, 1);
  return d.P;
}

std::string TakeAt(drill::Drill& d, drill::Arr<std::string>& list, float n) {
  std::string taken = list(d.P);
  float& kk = M(d).KK;
  for (kk = d.P; kk <= n - 1; ++kk) list(kk) = list(kk + 1);
  return taken;
}

void FillLetterList(drill::Drill& d) {
  const char* const kLetters[] = {"a", "b", "x", "y"};
  for (int i = 1; i <= 4; ++i) d.X_sa(i) = kLetters[i - 1];
}

void DrawDifferentLetters(drill::Drill& d, std::initializer_list<std::string*> letters) {
  FillLetterList(d);
  float left = 4;
  for (std::string* letter : letters) {
    DrawPosition(d, left);
    const bool last = letter == *(letters.end() - 1);
    *letter = last ? d.X_sa(d.P) : TakeAt(d, d.X_sa, left);
    --left;
  }
}

}  // namespace tessup
