#pragma once
// The glyphs of the font in use, one coverage byte a pixel, packed in one atlas.
#include <cstdint>
#include <unordered_map>

#include "Atlas.hpp"
#include "engine/gl/Font.hpp"

namespace engine::gl::detail {

// Glyph pictures by character, pixel size and weight.
class GlyphAtlas {
public:
    struct Entry {
        AtlasSlot slot;
        int left = 0, top = 0;  // as GlyphBitmap
        bool blank = true;
    };
    void Init() { atlas_.Init(2048, 1); }
    void BeginFrame();
    // Null when the glyph could not be placed this frame.
    const Entry* Get(const Font& font, char32_t c, int pixelSize, bool bold);
    GLuint texture() const { return atlas_.texture(); }

private:
    Atlas atlas_;
    std::unordered_map<uint64_t, Entry> entries_;
};

}  // namespace engine::gl::detail
