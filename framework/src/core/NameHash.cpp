/*
 * Turns a name into a 32-bit hash over its UTF-16 code units. UTF-8 input is converted first and
 * passed to the UTF-16 overload, so well-formed text hashes alike in both encodings.
 */
#include "framework/core/NameHash.hpp"

#include <vector>

namespace Corvane {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

// UTF-8 to UTF-16 code units; each malformed sequence becomes one replacement character.
void AppendUtf16(std::string_view s, std::vector<char16_t>& out) {
    size_t i = 0;
    while (i < s.size()) {
        // The lead byte fixes the sequence length. Stray continuation bytes, 0xC0, 0xC1 and values
        // from 0xF5 up cannot start a character and fall to the last branch.
        auto b = static_cast<unsigned char>(s[i]);
        char32_t cp;
        size_t len;
        if (b < 0x80) {
            cp = b;
            len = 1;
        } else if (b >= 0xC2 && b < 0xE0) {
            cp = b & 0x1F;
            len = 2;
        } else if (b >= 0xE0 && b < 0xF0) {
            cp = b & 0x0F;
            len = 3;
        } else if (b >= 0xF0 && b < 0xF5) {
            cp = b & 0x07;
            len = 4;
        } else {
            out.push_back(char16_t(kReplacement));
            ++i;
            continue;
        }
        size_t k = 1;
        for (; k < len && i + k < s.size(); ++k) {
            auto c = static_cast<unsigned char>(s[i + k]);
            if ((c & 0xC0) != 0x80) break;
            cp = (cp << 6) | (c & 0x3F);
        }
        // Rejects cut-off sequences, overlong forms, surrogates and values above 0x10FFFF.
        bool bad = k < len || (len == 3 && (cp < 0x800 || (cp >= 0xD800 && cp < 0xE000))) ||
                   (len == 4 && (cp < 0x10000 || cp > 0x10FFFF));
        if (bad) {
            out.push_back(char16_t(kReplacement));
            // Skips just the bytes accepted so far, so the byte that broke the sequence is
            // examined as a new start.
            i += k;
            continue;
        }
        if (cp >= 0x10000) {
            // U+1F600 leaves 0xF600, which splits into 0xD83D and 0xDE00.
            cp -= 0x10000;
            out.push_back(char16_t(0xD800 + (cp >> 10)));
            out.push_back(char16_t(0xDC00 + (cp & 0x3FF)));
        } else {
            out.push_back(char16_t(cp));
        }
        i += len;
    }
}

}  // namespace

int32_t NameHash(std::string_view name) {
    std::vector<char16_t> units;
    // UTF-16 needs no more units than UTF-8 has bytes, so the buffer does not grow again.
    units.reserve(name.size());
    AppendUtf16(name, units);
    return NameHash(std::u16string_view(units.data(), units.size()));
}

// Even positions feed h1 and odd ones h2, and a zero unit ends the name. Unsigned arithmetic wraps
// on overflow, which the hash relies on.
int32_t NameHash(std::u16string_view units) {
    uint32_t h1 = 5381, h2 = 5381;
    for (size_t i = 0; i < units.size() && units[i] != 0; i += 2) {
        h1 = (h1 * 33u) ^ units[i];
        if (i + 1 >= units.size() || units[i + 1] == 0) break;
        h2 = (h2 * 33u) ^ units[i + 1];
    }
    return static_cast<int32_t>(h1 + h2 * 1566083941u);
}

}  // namespace Corvane
