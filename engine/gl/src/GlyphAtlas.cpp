/*
 * Renders a glyph on its first request, places it in the atlas and answers later requests from a
 * map, which is emptied when the atlas's BeginFrame returns true.
 */
#include "GlyphAtlas.hpp"

#include <algorithm>
#include <vector>

namespace engine::gl::detail {

void GlyphAtlas::BeginFrame() {
    if (atlas_.BeginFrame()) entries_.clear();
}

const GlyphAtlas::Entry* GlyphAtlas::Get(const Font& font, char32_t c, int pixelSize, bool bold) {
    // Character in bits 0-31, size in 32-46, bold in 48: a bold 'A' at 16 pixels is
    // 0x0001001000000041. The font is not in the key, so the entries must all belong to one font.
    uint64_t key = uint64_t(c) | uint64_t(pixelSize & 0x7fff) << 32 | uint64_t(bold) << 48;
    auto it = entries_.find(key);
    if (it != entries_.end()) return &it->second;
    GlyphBitmap g = font.Render(c, pixelSize, bold);
    Entry e;
    e.left = g.left;
    e.top = g.top;
    e.blank = g.width == 0 || g.height == 0;
    if (!e.blank) {
        // FreeType rows run from the top; the atlas keeps GL's bottom-up order.
        std::vector<uint8_t> flipped(g.pixels.size());
        for (int y = 0; y < g.height; ++y)
            std::copy_n(g.pixels.begin() + std::ptrdiff_t(y) * g.width, g.width,
                        flipped.begin() + std::ptrdiff_t(g.height - 1 - y) * g.width);
        // Nothing is stored on failure, so a later call tries again.
        if (!atlas_.Place(g.width, g.height, flipped.data(), e.slot)) return nullptr;
    }
    return &entries_.emplace(key, e).first->second;
}

}  // namespace engine::gl::detail
