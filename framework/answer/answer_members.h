#pragma once
// Work members that only the answer engine uses (editor positions, fraction parts being
// typed, the letter strings of NumbersToStrings).
#include <string>

#include "screen/checked_array.h"

namespace drill {

struct AnswerMembers {
};

}  // namespace drill
