#pragma once
// The number formats of PRINT USING.
#include <string>
#include <string_view>

namespace scr {

// Formats v in the first field of "#" digit places (with at most one "." point) of the
// format, right-aligned; the text around the field stays as it is. A number too wide for
// its field is shown whole behind a "%". A format without a field gives the format itself.
std::string FormatUsing(std::string_view format, float v);

}  // namespace scr
