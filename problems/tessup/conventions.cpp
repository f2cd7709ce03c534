#include "problems/tessup/conventions.h"

#include "screen/cp932.h"

namespace tessup {

void LayOutGrid(Drill& d, Columns columns, float row_step, int last_row) {
  d.X_a(31) = 64;
  const Col rules[] = {columns.x32, columns.x33, columns.x34};
  for (int i = 32; i <= 34; ++i)
    d.X_a(i) = rules[i - 32] == Col::Next ? d.X_a(i - 1) + 320 : d.X_a(31);
  d.Y_a(31) = 288;
  for (int i = 32; i <= last_row; ++i) d.Y_a(i) = d.Y_a(i - 1) + row_step;
}

void SetBlankAnswerLabels(Drill& d) { drill::SetAnswerSlots(d, "  ", "　　"_sj, "  "); }

const std::string& RelationInstruction() {
  return "次の数量の関係を等式か不等式に表しなさい。"_sj;
}

void DrawHookLines(Drill& d, float x, int first_row, std::initializer_list<HookLine> lines) {
  int row = first_row;
  for (const HookLine& line : lines) DrawAt(d, x, d.Y_a(row++), line.colour, line.text);
}

}  // namespace tessup
