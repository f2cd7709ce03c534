// The verdict on a typed answer: right when, without its blanks, it equals one of the three
// accepted answers byte for byte. The caller has already removed the end marks.
#include <string>

#include "framework/answer/answer.h"
#include "framework/display/display.h"
#include "framework/state/drill.h"

namespace drill {
namespace {

// An empty accepted answer stands for "none" and never matches, even an empty text.
bool Accepts(const std::string& accepted, const std::string& typed) {
  return !accepted.empty() && accepted == typed;
}

}  // namespace

void JudgeAnswer(Drill& d) {
  d.A_s = d.AINP_s;
  RemoveSpaces(d);
  d.AINP_s = d.A_s;
  const bool right = Accepts(d.SKAI_s, d.AINP_s) || Accepts(d.TKAI1_s, d.AINP_s) ||
                     Accepts(d.TKAI2_s, d.AINP_s);
  d.FF = right ? 2 : 1;
}

}  // namespace drill
