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

void DrawHookLines(Drill& d, float x, int first_row, std::initializer_list<HookLine> lines) {
  int row = first_row;
  for (const HookLine& line : lines) DrawAt(d, x, d.Y_a(row++), line.colour, line.text);
}

}  // namespace tessup
