#pragma once
// Work members of the keyboard services, prompts, problem frame and number strings.
#include <string>

namespace drill {

struct KeyboardMembers {
  // Pen of the one-line text reader; DrawProblemNumber leaves in XX the x of the number.
  float XX = 0, YY = 0;
  // 1 when the key in I_s is one of the ten keys CheckSpecialKey knows, else 0 (no drill
  // calls CheckSpecialKey yet, so nothing reads it).
  float FKIG = 0;
};

}  // namespace drill
