// Placeholders until the real routines land; each is deleted when its routine is written.
#include "framework/shell/drill.h"
#include "framework/shell/shell.h"
#include "framework/answer/answer.h"

namespace drill {

void WaitSpaceKey(Drill& d) { (void)d; }
void WaitEnterKey(Drill& d) { (void)d; }
void FlushKeys(Drill& d) { (void)d; }
void ReadTextLine(Drill& d) { (void)d; }
void CheckSpecialKey(Drill& d) { (void)d; }
void ClearWorkArea(Drill& d) { (void)d; }
void DrawProblemNumber(Drill& d) { (void)d; }
void NumbersToStrings(Drill& d) { (void)d; }
void DigitsToLetters(Drill& d) { (void)d; }
void DrawAnswerLine(Drill& d) { (void)d; }
void ReadAnswer(Drill& d) { (void)d; }
void DrawSmallFrame(Drill& d) { (void)d; }
void EditAnswer(Drill& d) { (void)d; }
void JudgeAnswer(Drill& d) { (void)d; }
Next ShowErrorAndHalt(Drill& d) { (void)d; return EndProgram(); }

}  // namespace drill
