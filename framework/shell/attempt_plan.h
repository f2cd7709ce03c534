#pragma once
// What the attempt loop does after a judged attempt: which hooks run, in the order hint,
// step, answer, and whether the problem ends or the learner tries again after the Space
// prompt. Kept apart from the drawing so the rules can be checked as a table.
namespace drill {

struct AttemptPlan {
  bool hint = false;
  bool step = false;
  bool answer = false;
  bool finish = false;  // false: Space prompt, then the next attempt
};

// kai: the attempt number (1, 2, 3 or more); ff: the verdict (2 right, anything else wrong).
AttemptPlan PlanAfterVerdict(float kai, float ff);

}  // namespace drill
