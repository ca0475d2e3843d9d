/*
 * Turns UTF-8 text with simple markup into a list of styled spans. ParseRichText decodes to code
 * points, collects plain characters in a pending run and closes that run whenever a recognised tag
 * changes the style or inserts a sprite. Tags it can't accept stay visible as text, so malformed
 * markup loses no characters. The UTF-8 functions replace invalid data with U+FFFD instead of
 * failing.
 */
#include "engine/ui/RichText.hpp"

#include <charconv>
#include <cmath>

namespace engine::ui {

std::u32string DecodeUtf8(std::string_view s) {
    std::u32string out;
    out.reserve(s.size());
    size_t i = 0;
    while (i < s.size()) {
        auto b = uint8_t(s[i]);
        // The lead byte's high bits give the sequence length; 0 marks a stray continuation byte or
        // an invalid lead.
        int len = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 0;
        if (len == 0 || i + size_t(len) > s.size()) {
            out.push_back(0xFFFD);
            // Skips one byte, not the whole presumed sequence, so decoding picks up again at the
            // next valid lead byte.
            ++i;
            continue;
        }
        char32_t cp = len == 1 ? b : len == 2 ? (b & 0x1F) : len == 3 ? (b & 0x0F) : (b & 0x07);
        bool ok = true;
        for (int k = 1; k < len; ++k) {
            auto c = uint8_t(s[i + size_t(k)]);
            if ((c & 0xC0) != 0x80) {
                ok = false;
                break;
            }
            cp = (cp << 6) | (c & 0x3F);
        }
        // Smallest code point allowed for each length, which rejects overlong forms: C0 80 decodes
        // to 0, below 0x80, and yields two replacement characters, one per byte.
        const char32_t minFor[5] = {0, 0, 0x80, 0x800, 0x10000};
        if (!ok || cp < minFor[len] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        out.push_back(cp);
        i += size_t(len);
    }
    return out;
}

// U+00E9 takes the two-byte branch: 0xE9 >> 6 is 3, giving C3, and the low six bits 0x29 give A9.
// Surrogates and values above 0x10FFFF are encoded as U+FFFD.
std::string EncodeUtf8(std::u32string_view t) {
    std::string out;
    for (char32_t c : t) {
        if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = 0xFFFD;
        if (c < 0x80) {
            out.push_back(char(c));
        } else if (c < 0x800) {
            out.push_back(char(0xC0 | (c >> 6)));
            out.push_back(char(0x80 | (c & 0x3F)));
        } else if (c < 0x10000) {
            out.push_back(char(0xE0 | (c >> 12)));
            out.push_back(char(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(char(0x80 | (c & 0x3F)));
        } else {
            out.push_back(char(0xF0 | (c >> 18)));
            out.push_back(char(0x80 | ((c >> 12) & 0x3F)));
            out.push_back(char(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(char(0x80 | (c & 0x3F)));
        }
    }
    return out;
}

namespace {

constexpr size_t kMaxTag = 128;  // longer runs after '<' are text; keeps parsing linear

// Accepts # followed by exactly 6 or 8 hex digits; colour names and shorter forms are refused,
// which leaves their tag as text.
bool ParseHexColor(std::u32string_view v, Color& out) {
    if (v.empty() || v[0] != U'#') return false;
    v.remove_prefix(1);
    if (v.size() != 6 && v.size() != 8) return false;
    std::string hex;
    for (char32_t c : v) {
        if (!((c >= U'0' && c <= U'9') || (c >= U'a' && c <= U'f') || (c >= U'A' && c <= U'F'))) return false;
        hex.push_back(char(c));
    }
    return Color::TryParseHtml(("#" + hex).c_str(), out);
}

// Takes unsigned decimals of up to 16 characters, with no sign or exponent. "1.2.3" passes the
// character check but fails at the end, because from_chars stops at the second point.
bool ParseNumber(std::u32string_view v, float& out) {
    if (v.empty() || v.size() > 16) return false;
    std::string s;
    for (char32_t c : v) {
        if (!((c >= U'0' && c <= U'9') || c == U'.')) return false;
        s.push_back(char(c));
    }
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size() && std::isfinite(out);
}

// Strips one matching pair of quotes; a lone or mismatched quote stays and makes a later colour or
// number check fail.
std::u32string_view Unquote(std::u32string_view v) {
    if (v.size() >= 2 && ((v.front() == U'"' && v.back() == U'"') || (v.front() == U'\'' && v.back() == U'\'')))
        return v.substr(1, v.size() - 2);
    return v;
}

// Open tags at the current position. The last colour and size apply, and bold is a nesting depth.
// Each kind closes on its own, so tags of different kinds may overlap without proper nesting.
struct Style {
    std::vector<Color> colors;
    int bold = 0;
    std::vector<float> sizes;
};

}  // namespace

std::vector<RichSpan> ParseRichText(std::string_view utf8, bool rich) {
    std::u32string text = DecodeUtf8(utf8);
    std::vector<RichSpan> spans;
    Style st;
    std::u32string pending;
    // Emits the pending run in the current style, so it has to run before a tag alters that style.
    // In "a<b>c</b>" it emits "a" plain at <b> and "c" bold at </b>.
    auto flush = [&] {
        if (pending.empty()) return;
        RichSpan s;
        s.text = std::move(pending);
        pending.clear();
        if (!st.colors.empty()) {
            s.hasColor = true;
            s.color = st.colors.back();
        }
        s.bold = st.bold > 0;
        // A size of 0 means that no size tag is open; size tags themselves must be above 0.
        s.size = st.sizes.empty() ? 0.0f : st.sizes.back();
        spans.push_back(std::move(s));
    };
    if (!rich) {
        pending = std::move(text);
        flush();
        return spans;
    }
    size_t i = 0;
    while (i < text.size()) {
        if (text[i] != U'<') {
            pending.push_back(text[i++]);
            continue;
        }
        size_t close = std::u32string::npos;
        for (size_t k = i + 1; k < text.size() && k - i <= kMaxTag; ++k) {
            // A second '<' before any '>' makes the first one plain text, so "1 < 2 <b>" still
            // finds the bold tag.
            if (text[k] == U'<') break;
            if (text[k] == U'>') {
                close = k;
                break;
            }
        }
        if (close == std::u32string::npos) {
            pending.push_back(text[i++]);
            continue;
        }
        std::u32string_view tag(text.data() + i + 1, close - i - 1);
        bool handled = true;
        if (tag == U"b") {
            flush();
            ++st.bold;
        } else if (tag == U"/b" && st.bold > 0) {
            flush();
            --st.bold;
        } else if (tag == U"/color" && !st.colors.empty()) {
            flush();
            st.colors.pop_back();
        } else if (tag == U"/size" && !st.sizes.empty()) {
            flush();
            st.sizes.pop_back();
        } else if (tag.starts_with(U"color=")) {
            Color c;
            if (ParseHexColor(Unquote(tag.substr(6)), c)) {
                flush();
                st.colors.push_back(c);
            } else {
                handled = false;
            }
        } else if (tag.starts_with(U"size=")) {
            float v = 0;
            if (ParseNumber(Unquote(tag.substr(5)), v) && v > 0 && v <= 1000) {
                flush();
                st.sizes.push_back(v);
            } else {
                handled = false;
            }
        } else if (tag.starts_with(U"sprite=")) {
            float v = 0;
            std::u32string_view n = Unquote(tag.substr(7));
            bool digits = !n.empty() && n.find(U'.') == std::u32string_view::npos;
            // Refusing a point keeps the index whole, and integers up to 100000 are exact in a
            // float, so the cast to int loses nothing.
            if (digits && ParseNumber(n, v) && v <= 100000) {
                flush();
                RichSpan s;
                s.spriteIndex = int(v);
                spans.push_back(std::move(s));
            } else {
                handled = false;
            }
        } else if (tag.starts_with(U"sprite name=")) {
            std::u32string_view n = Unquote(tag.substr(12));
            if (!n.empty()) {
                flush();
                RichSpan s;
                s.spriteName = EncodeUtf8(n);
                spans.push_back(std::move(s));
            } else {
                handled = false;
            }
        } else {
            handled = false;
        }
        if (handled) {
            i = close + 1;
        } else {
            // Keeps just the '<' and moves on by one, so the rest of the refused tag is read again
            // as ordinary characters.
            pending.push_back(text[i++]);
        }
    }
    flush();
    return spans;
}

// Joins the text of the spans. Sprite spans carry no text and vanish, while refused tags remain
// because the parser returns them as text.
std::string StripRichText(std::string_view text) {
    std::u32string out;
    for (auto& s : ParseRichText(text)) out += s.text;
    return EncodeUtf8(out);
}

}  // namespace engine::ui
