#pragma once
// Work members of the keyboard services, prompts, problem frame and number strings.
#include <string>

namespace drill {

struct KeyboardMembers {
};

}  // namespace drill
