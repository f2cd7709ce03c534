#pragma once
// Work members that only the expression display routines use (loop counters, saved
// positions, partial strings, glyph tables). A caller keeps nothing of its own in them.
#include <string>

#include "screen/checked_array.h"

namespace drill {

struct DisplayMembers {
};

}  // namespace drill
