#pragma once
// Work members that only the figure and graph routines use.
#include <string>

namespace drill {

struct FigureMembers {
};

}  // namespace drill
