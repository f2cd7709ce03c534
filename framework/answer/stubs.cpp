// Placeholders until the real routines land; each is deleted when its routine is written.
#include "framework/shell/drill.h"
#include "framework/shell/shell.h"
#include "framework/answer/answer.h"

namespace drill {

void DrawAnswerLine(Drill& d) { (void)d; }
void ReadAnswer(Drill& d) { (void)d; }
void DrawSmallFrame(Drill& d) { (void)d; }
void EditAnswer(Drill& d) { (void)d; }

}  // namespace drill
