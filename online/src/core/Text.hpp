#pragma once
// Checks and trims for texts that come from outside (typed codes, service answers, SDK messages).
#include <cstddef>
#include <string>
#include <string_view>

namespace online {

bool IsValidUtf8(std::string_view text);
// Valid UTF-8 already in Unicode normalisation form C.
bool IsNfc(std::string_view text);
// Code points of valid UTF-8.
size_t CodePoints(std::string_view text);
// For a log line or a toast: at most `maxCodePoints`, control characters as spaces; "?" for invalid UTF-8.
std::string Printable(std::string_view text, size_t maxCodePoints);

}  // namespace online
