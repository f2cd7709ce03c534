#pragma once
// Work members that only the answer engine uses: the answer editor's positions and the
// bookkeeping it keeps from one key to the next.
#include <string>
#include <vector>

#include "screen/checked_array.h"

namespace drill {

struct AnswerMembers {
  // Base line of the answer being typed: main-line characters and a fraction's bar stand on
  // it, the denominator is typed 15 px below it and the numerator 12 px above it.
  float AAY = 0;
  // Left edge of the fraction being typed, and the pen x where its denominator ended.
  float UBX = 0, UBXO = 0;

  // Pen x before each byte of AINP_s was typed, so that Backspace steps back by the width the
  // byte really took (a "." takes no cell unless it was raised).
  std::vector<float> PartPenX;
  // The pen at the previous pass of the key loop: the field-end band is filled when the pen
  // arrives at the end of the field, not on every pass while it waits there.
  float KeyLoopX = -1, KeyLoopY = -1;
  // Parts of the current answer that were marked with a cross when committed.
  float CrossedParts = 0;
};

}  // namespace drill
