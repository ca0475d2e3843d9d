/*
 * Walks UTF-8 text one sequence at a time: the validity check, the count and the trim step by the
 * length that SequenceAt finds, and ICU decides on normalisation form C.
 */
#include "core/Text.hpp"

#include <unicode/normalizer2.h>
#include <unicode/unistr.h>

namespace online {
namespace {

// The length of the UTF-8 sequence at `i`, or 0 when it is not a valid one (overlong forms, surrogates
// and values past U+10FFFF included).
size_t SequenceAt(std::string_view s, size_t i) {
    const auto b = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char c = b(i);
    if (c < 0x80) return 1;
    size_t n = 0;
    uint32_t cp = 0;
    if ((c & 0xe0) == 0xc0) n = 2, cp = c & 0x1f;
    else if ((c & 0xf0) == 0xe0) n = 3, cp = c & 0x0f;
    else if ((c & 0xf8) == 0xf0) n = 4, cp = c & 0x07;
    else return 0;
    // Tested before the continuation bytes are read, so a text cut inside a sequence is not read
    // past its end.
    if (i + n > s.size()) return 0;
    for (size_t k = 1; k < n; ++k) {
        if ((b(i + k) & 0xc0) != 0x80) return 0;
        cp = (cp << 6) | (b(i + k) & 0x3f);
    }
    // The smallest value each length may encode, indexed by n: C0 80 decodes to 0, below 0x80, and
    // is refused as overlong, while E2 82 AC gives 0x20AC, above 0x800, and passes.
    static const uint32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
    if (cp < least[n] || cp > 0x10ffff || (cp >= 0xd800 && cp <= 0xdfff)) return 0;
    return n;
}

}  // namespace

bool IsValidUtf8(std::string_view text) {
    for (size_t i = 0; i < text.size();) {
        const size_t n = SequenceAt(text, i);
        if (n == 0) return false;
        i += n;
    }
    return true;
}

bool IsNfc(std::string_view text) {
    if (!IsValidUtf8(text)) return false;
    bool ascii = true;
    for (unsigned char c : text) ascii = ascii && c < 0x80;
    // ASCII is unchanged by normalisation, so ICU is not needed.
    if (ascii) return true;
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* nfc = icu::Normalizer2::getNFCInstance(status);
    if (U_FAILURE(status)) return false;
    const icu::UnicodeString u = icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), int32_t(text.size())));
    const bool normalized = nfc->isNormalized(u, status);
    return U_SUCCESS(status) && normalized;
}

size_t CodePoints(std::string_view text) {
    size_t count = 0;
    for (size_t i = 0; i < text.size(); ++count) {
        const size_t n = SequenceAt(text, i);
        // An invalid byte counts as one, so the loop moves on with any input.
        i += n ? n : 1;
    }
    return count;
}

std::string Printable(std::string_view text, size_t maxCodePoints) {
    if (!IsValidUtf8(text)) return "?";
    std::string out;
    size_t count = 0;
    // The limit counts code points, so the cut never splits a sequence; n is never 0 here because
    // the text was checked first.
    for (size_t i = 0; i < text.size() && count < maxCodePoints; ++count) {
        const size_t n = SequenceAt(text, i);
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (n == 1 && (c < 0x20 || c == 0x7f))
            out += ' ';
        else
            out.append(text.substr(i, n));
        i += n;
    }
    return out;
}

}  // namespace online
