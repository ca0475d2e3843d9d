#pragma once
// The one 32-bit hash of a name that every registry keyed by name uses (save objects, pools, particles,
// floating texts, custom easing curves, haptic patterns). It runs over the name's UTF-16 code units, so
// it is the same on every run and device and matches the hashes stored in save files.
#include <cstdint>
#include <string>
#include <string_view>

namespace Corvane {

// `name` is UTF-8; malformed bytes count as U+FFFD. Stops at the end or at a U+0000.
int32_t NameHash(std::string_view name);
int32_t NameHash(std::u16string_view units);

}  // namespace Corvane
