/*
 * Turns styled spans into positioned glyphs in three passes. The first expands spans into items
 * and breaks them into lines, the second measures each line and the total, and the third places
 * the lines that fit according to alignment. Widths and line heights come from the current
 * TextMeasure. Coordinates grow upwards, so lines are placed from the top of the rectangle by
 * lowering top.
 */
#include "engine/ui/TextLayout.hpp"

#include <algorithm>
#include <cmath>

#include "engine/ui/TextMeasure.hpp"

namespace engine::ui {
namespace {

struct Item {
    char32_t c = 0;
    int sprite = -1;
    std::string spriteName;
    float size = 0, advance = 0;
    Color color;
    bool bold = false;
    bool space() const { return c == U' ' || c == U'\t' || c == 0x3000; }
    bool wide() const { return sprite >= 0 || !spriteName.empty() || IsWideChar(c); }
};

}  // namespace

TextLayoutResult LayoutText(const std::vector<RichSpan>& spans, const TextSettings& st, const Rect& rect) {
    const TextMeasure& m = TextMeasure::Current();
    // A font size that is not finite falls back to 14, and others are limited to 0 to 1000.
    const float baseSize = std::isfinite(st.fontSize) ? std::clamp(st.fontSize, 0.0f, 1000.0f) : 14.0f;
    const float spacing = std::isfinite(st.lineSpacing) ? st.lineSpacing : 1.0f;
    const bool wrap = st.horizontalOverflow == HorizontalWrapMode::Wrap && rect.width > 0;

    std::vector<std::vector<Item>> lines(1);
    auto addLine = [&] { lines.emplace_back(); };
    float lineWidth = 0;
    size_t breakAt = 0;  // items of the current line before a break opportunity
    float breakWidth = 0;

    auto widthOf = [](const std::vector<Item>& items, size_t n) {
        float w = 0;
        for (size_t i = 0; i < n; ++i) w += items[i].advance;
        return w;
    };

    // A sprite span becomes a single square item as wide as its font size; a text span becomes one
    // item per character.
    for (const RichSpan& span : spans) {
        float size = span.size > 0 ? span.size : baseSize;
        Color color = span.hasColor ? span.color : st.color;
        bool bold = span.bold || st.bold;
        std::vector<Item> items;
        if (span.isSprite()) {
            Item it;
            it.sprite = span.spriteIndex;
            it.spriteName = span.spriteName;
            it.size = size;
            it.advance = size;
            it.color = Color::white();
            items.push_back(it);
        } else {
            for (char32_t c : span.text) {
                if (c == U'\r') continue;
                Item it;
                it.c = c;
                it.size = size;
                it.color = color;
                it.bold = bold;
                it.advance = c == U'\n' ? 0.0f : std::max(0.0f, m.Advance(c, size, bold));
                items.push_back(it);
            }
        }
        for (Item& it : items) {
            auto& line = lines.back();
            // The newline itself is not stored, so text ending in one leaves a last empty line.
            if (it.c == U'\n') {
                addLine();
                lineWidth = 0;
                breakAt = 0;
                breakWidth = 0;
                continue;
            }
            // Wraps before the item that would overflow. A space never starts a new line, and an
            // item wider than the rectangle still goes on an empty line, so every item finds a
            // place.
            if (wrap && !line.empty() && lineWidth + it.advance > rect.width + 1e-3f && !it.space()) {
                // Moves the part after the last break to the new line. At width 50 with items 10
                // wide, "abc defg" overflows at e; the break is after the space, so d moves down
                // and e follows it.
                if (breakAt > 0 && breakAt < line.size()) {
                    std::vector<Item> rest(line.begin() + long(breakAt), line.end());
                    line.resize(breakAt);
                    // Adding a line may reallocate lines and invalidate the reference line, so it
                    // is not used past this point and cur is fetched anew below.
                    addLine();
                    lines.back() = std::move(rest);
                    lineWidth = widthOf(lines.back(), lines.back().size());
                } else {
                    // With no break inside the line, the new item simply starts the next one; a
                    // word too long for the width is split this way.
                    addLine();
                    lineWidth = 0;
                }
                breakAt = 0;
                breakWidth = 0;
            }
            auto& cur = lines.back();
            // Wide characters and sprites allow a break on both sides, so text without spaces can
            // wrap.
            if (it.wide() && !cur.empty()) {
                breakAt = cur.size();
                breakWidth = lineWidth;
            }
            cur.push_back(it);
            lineWidth += it.advance;
            if (it.space() || it.wide()) {
                breakAt = cur.size();
                breakWidth = lineWidth;
            }
        }
    }
    (void)breakWidth;

    TextLayoutResult out;
    struct Measured {
        float width, height;
    };
    std::vector<Measured> sizes;
    for (auto& line : lines) {
        size_t n = line.size();
        while (n > 0 && line[n - 1].space()) --n;  // trailing spaces hang past the edge
        float h = 0;
        for (auto& it : line) h = std::max(h, m.LineHeight(it.size));
        // An empty line still takes the height of the base font.
        if (line.empty()) h = m.LineHeight(baseSize);
        sizes.push_back({widthOf(line, n), h * spacing});
        // These totals cover all lines, including ones that truncation later drops.
        out.width = std::max(out.width, sizes.back().width);
        out.height += sizes.back().height;
    }
    size_t kept = lines.size();
    float keptHeight = out.height;
    if (st.verticalOverflow == VerticalWrapMode::Truncate && rect.height >= 0) {
        float acc = 0;
        kept = 0;
        for (auto& s : sizes) {
            // The first line is kept even if it is too tall for the rectangle.
            if (kept > 0 && acc + s.height > rect.height + 1e-3f) break;
            acc += s.height;
            ++kept;
        }
        keptHeight = acc;
        out.truncated = kept < lines.size();
    }
    // Alignment counts row by row in threes: value 5 gives column 2 and row 1, which is
    // right-aligned and vertically centred.
    int col = int(st.alignment) % 3, row = int(st.alignment) / 3;
    // The spare height is shared by row: with 100 available, 40 used and row 1, the text starts 30
    // below the top.
    float top = rect.yMax() - (rect.height - keptHeight) * (row * 0.5f);
    for (size_t li = 0; li < kept; ++li) {
        LaidLine ll;
        ll.width = sizes[li].width;
        ll.height = sizes[li].height;
        ll.top = top;
        ll.firstGlyph = out.glyphs.size();
        float x = rect.xMin() + (rect.width - ll.width) * (col * 0.5f);
        for (auto& it : lines[li]) {
            // Spaces produce no glyph but still move x, so glyph counts can be smaller than
            // character counts.
            if (!it.space()) {
                LaidGlyph g;
                g.character = it.sprite >= 0 || !it.spriteName.empty() ? 0 : it.c;
                g.spriteIndex = it.sprite;
                g.spriteName = it.spriteName;
                float gh = m.LineHeight(it.size);
                // Boxes rest on the bottom of the line, so items of different sizes share their
                // lower edge.
                g.box = Rect{x, top - ll.height, it.advance, gh};
                g.color = it.color;
                g.size = it.size;
                g.bold = it.bold;
                out.glyphs.push_back(std::move(g));
            }
            x += it.advance;
        }
        ll.glyphCount = out.glyphs.size() - ll.firstGlyph;
        out.lines.push_back(ll);
        top -= ll.height;
    }
    return out;
}

}  // namespace engine::ui
