#pragma once
// Work members that only the drill shell uses (title menu, progress bar).
#include <string>

namespace drill {

struct ShellMembers {
};

}  // namespace drill
