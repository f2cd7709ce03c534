/*
 * Holds the blank answer labels and relation instruction text that tessup problem starts share.
 */
#include "problems/tessup/conventions.h"

#include "screen/cp932.h"

namespace tessup {

void SetBlankAnswerLabels(Drill& d) { drill::SetAnswerSlots(d, "  ", "　　"_sj, "  "); }

const std::string& RelationInstruction() {
  return "次の数量の関係を等式か不等式に表しなさい。"_sj;
}

}  // namespace tessup
