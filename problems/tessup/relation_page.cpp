#include "problems/tessup/relation_page.h"

#include <string>

#include "framework/problem/take_entry.h"
#include "problems/tessup/letter_lists.h"
#include "problems/tessup/members.h"
#include "screen/cp932.h"

namespace tessup {
namespace {

// A relation between letters A and B: the sentence is A + joint + B + word, the form
// A + sign + B, the reversed form B + mirrored sign + A. "[" stands for ≦ and "]" for ≧,
// as F5 and F6 type them.
struct Relation {
  const std::string& joint;
  const std::string& word;
  const char* sign;
  const char* mirrored;
};

// Fills entry i (1 to 6) of the three lists with relation i. "より小さい" and "未満" give the
// same forms.
void FillRelationLists(drill::Drill& d, const std::string& a, const std::string& b) {
  static const Relation kRelations[] = {
      {"と"_sj, "は等しい"_sj, "=", "="},  {"は"_sj, "より小さい"_sj, "<", ">"},
      {"は"_sj, "より大きい"_sj, ">", "<"}, {"は"_sj, "以下"_sj, "[", "]"},
      {"は"_sj, "以上"_sj, "]", "["},       {"は"_sj, "未満"_sj, "<", ">"},
  };
  for (int i = 1; i <= 6; ++i) {
    const Relation& r = kRelations[i - 1];
    d.X_sa(i) = a + r.joint + b + r.word;
    d.F_sa(i) = a + r.sign + b;
    d.RAB_sa(i) = b + r.mirrored + a;
  }
}

}  // namespace

void BuildRelationPage(drill::Drill& d) {
  DrawLettersFromAbxy(d, {&d.T_sa(1), &d.T_sa(2)});
  FillRelationLists(d, d.T_sa(1), d.T_sa(2));
  Members& m = M(d);
  // One position serves the three parallel lists, so they stay aligned.
  for (m.JJ = 0; m.JJ <= 3; ++m.JJ) {
    d.II = 6 - m.JJ;
    DrawPosition(d, d.II);
    d.T_sa(10 * m.JJ + 3) = drill::TakeEntry(d.X_sa, d.P, d.II, &m.KK);
    d.T_sa(10 * m.JJ + 4) = drill::TakeEntry(d.F_sa, d.P, d.II, &m.KK);
    d.T_sa(10 * m.JJ + 5) = drill::TakeEntry(d.RAB_sa, d.P, d.II, &m.KK);
  }
}

}  // namespace tessup
