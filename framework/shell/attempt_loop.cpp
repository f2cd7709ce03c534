// The attempt loop: up to three readings of the learner's answer, each marked, with the
// problem's hooks shown by attempt and verdict.
#include "framework/answer/answer.h"
#include "framework/shell/attempt_plan.h"
#include "framework/shell/shell.h"
#include "framework/state/drill.h"

namespace drill {

AttemptPlan PlanAfterVerdict(float kai, float ff) {
  const bool right = ff == 2;
  if (right && kai == 1) return {true, true, true, true};
  if (right && kai == 2) return {false, true, true, true};
  if (kai >= 3) return {false, false, true, true};
  if (kai == 1) return {true, false, false, false};
  return {false, true, false, false};
}

namespace {

// View mode reads no answer: the learner looks at the problem until Enter.
Next ViewAndGoOn(Drill& d) {
  FlushKeys(d);
  WaitEnterKey(d);
  d.MIRU += 1;
  return Goto(ViewNextProblem);
}

void ClearAnswerLine(Drill& d) {
  d.XW = d.KAIX;
  d.YW = d.KAIY;
  d.X = d.XW;
  d.Y = d.YW;
  d.screen.LINE(d.X, d.Y - 11, d.X + 800, d.Y + 27, 0, 2);
}

void ReadOneAnswer(Drill& d) {
  if (d.read_answer != nullptr)
    d.read_answer(d);
  else
    ReadAnswer(d);
}

// Only the first verdict of a problem reaches the bar, and only while the problem is not
// finished in this pass. A reading that overflowed gave no verdict, so the next judged one
// is the first: otherwise the cell would stay empty and the practice count would go on
// from the previous problem's, under that problem's cell.
void RecordFirstVerdict(Drill& d) {
  if (!d.first_verdict_pending) return;
  d.first_verdict_pending = false;
  if (d.SFU_a(d.IM) != 0) return;
  DrawProgressMark(d);
  d.JAKAI3 = 0;
}

}  // namespace

Next AttemptLoop(Drill& d) {
  d.CCC1 = 7;
  if (d.FMIRU == 1) return ViewAndGoOn(d);
  ClearAnswerLine(d);
  if (d.KAI == 0) d.first_verdict_pending = true;  // a start entry handed over
  d.KAI += 1;
  ReadOneAnswer(d);  // an overflow leaves here for a fresh pass of the loop

  d.CC = 0;
  d.AA = d.XW + 24;
  d.BB = d.YW + 8;
  DrawVerdictMark(d);
  RecordFirstVerdict(d);

  const AttemptPlan plan = PlanAfterVerdict(d.KAI, d.FF);
  if (plan.hint) DispatchHintHook(d);
  if (plan.step) DispatchStepHook(d);
  if (plan.answer) DispatchAnswerHook(d);
  if (plan.finish) return Goto(FinishProblem);
  WaitSpaceKey(d);
  return Goto(AttemptLoop);
}

Next WaitKeyThenAttempt(Drill& d) {
  do {
    d.I_s = d.screen.INKEY_s();
  } while (d.I_s.empty());
  FlushKeys(d);
  return Goto(AttemptLoop);
}

}  // namespace drill
