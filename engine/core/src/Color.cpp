/*
 * Converts, blends and parses colours. Lerp limits its factor and hands over to LerpUnclamped,
 * which extrapolates beyond the two colours. TryParseHtml accepts six or eight hex digits, with or
 * without a leading '#', and writes `out` only on success.
 */
#include "engine/core/Color.hpp"

#include <cmath>
#include <cstring>

#include "engine/core/Math.hpp"

namespace engine {

Color32 Color32::FromColor(const Color& c) {
    // Out-of-range channels are limited before the narrowing cast, which would otherwise wrap
    // them. 0.5 gives 127.5, which lround takes to 128.
    auto channel = [](float v) { return uint8_t(std::lround(math::Clamp01(v) * 255.0f)); };
    return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)};
}

Color Color::Lerp(const Color& a, const Color& b, float t) { return LerpUnclamped(a, b, math::Clamp01(t)); }

Color Color::LerpUnclamped(const Color& a, const Color& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

namespace {
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
}  // namespace

bool Color::TryParseHtml(const char* text, Color& out) {
    if (!text) return false;
    if (*text == '#') ++text;
    size_t n = std::strlen(text);
    if (n != 6 && n != 8) return false;
    // Alpha starts at 1, so a six-digit text comes out opaque.
    float c[4] = {0, 0, 0, 1};
    for (size_t i = 0; i < n / 2; ++i) {
        int hi = HexDigit(text[i * 2]), lo = HexDigit(text[i * 2 + 1]);
        if (hi < 0 || lo < 0) return false;
        c[i] = float(hi * 16 + lo) / 255.0f;
    }
    out = Color(c[0], c[1], c[2], c[3]);
    return true;
}

}  // namespace engine
