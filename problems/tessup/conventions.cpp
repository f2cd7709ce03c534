#include "problems/tessup/conventions.h"

#include "screen/cp932.h"

namespace tessup {

void SetBlankAnswerLabels(Drill& d) { drill::SetAnswerSlots(d, "  ", "　　"_sj, "  "); }

std::string MinusPairTemplate(Drill& d) { return "-" + d.T_sa(1) + "," + d.T_sa(1); }

Next CloseTessupProblem(Drill& d, const std::string& third, const std::string& guidance) {
  d.TKAI2_s = third;
  return drill::CloseProblem(d, guidance);
}

const std::string& RelationInstruction() {
  return "次の数量の関係を等式か不等式に表しなさい。"_sj;
}

}  // namespace tessup
