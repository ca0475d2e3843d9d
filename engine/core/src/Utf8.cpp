/*
 * Checks that bytes form well-formed UTF-8, one sequence at a time, rejecting overlong forms,
 * surrogates and values above U+10FFFF; empty text is valid.
 */
#include "engine/core/Utf8.hpp"

#include <cstdint>

namespace engine {

bool Utf8::IsValid(std::string_view text) {
    const auto* p = reinterpret_cast<const uint8_t*>(text.data());
    const auto* end = p + text.size();
    while (p < end) {
        const uint8_t b = *p;
        if (b < 0x80) {
            ++p;
            continue;
        }
        int length;
        // Only the second byte needs a narrower range: E0 80 80 fails because 0x80 is below 0xA0.
        uint8_t lo = 0x80, hi = 0xBF;  // the range of the second byte
        if (b >= 0xC2 && b <= 0xDF) {
            length = 2;
        } else if (b >= 0xE0 && b <= 0xEF) {
            length = 3;
            if (b == 0xE0) lo = 0xA0;  // overlong
            if (b == 0xED) hi = 0x9F;  // surrogates
        } else if (b >= 0xF0 && b <= 0xF4) {
            length = 4;
            if (b == 0xF0) lo = 0x90;  // overlong
            if (b == 0xF4) hi = 0x8F;  // beyond U+10FFFF
        } else {
            return false;
        }
        // The length test comes first, so a sequence cut off at the end is rejected without
        // reading past it.
        if (end - p < length || p[1] < lo || p[1] > hi) return false;
        for (int i = 2; i < length; ++i)
            if (p[i] < 0x80 || p[i] > 0xBF) return false;
        p += length;
    }
    return true;
}

}  // namespace engine
