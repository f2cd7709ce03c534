#pragma once
// Walking CP932 text character by character: a two-byte character is one character and is
// never taken for a one-byte marker, even where its second byte has a marker's value
// ("実" ends in the byte of "ﾀ", "ま" in that of "ﾜ", "貨" in that of "ﾝ").
// Positions are 1-based; a failed search gives 0.
#include <cstddef>
#include <string>
#include <string_view>

namespace drill::walk {

// Number of characters.
size_t Count(std::string_view s);
// Byte offset at which character n (1-based) starts; s.size() when there are fewer.
size_t ByteOffset(std::string_view s, size_t n);
// Character n (1-based), "" beyond the end.
std::string At(std::string_view s, size_t n);
// The first n characters.
std::string Left(std::string_view s, size_t n);
// Everything from character n (1-based) on; "" beyond the end.
std::string From(std::string_view s, size_t n);
// Character position of the first whole character equal to the one-byte marker.
size_t Find(std::string_view s, char marker);
// Every one-byte character equal to marker removed; two-byte characters stay whole.
std::string RemoveMarker(std::string_view s, char marker);

}  // namespace drill::walk
