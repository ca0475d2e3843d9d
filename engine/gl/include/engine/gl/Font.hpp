#pragma once
// A FreeType font face: metrics for text layout and glyph bitmaps for the atlas. Metrics are in ems
// (multiply by the font size); bitmaps are rendered at a whole pixel size.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine::gl {

struct GlyphBitmap {
    int width = 0, height = 0;  // pixels; 0 for blank glyphs such as spaces
    int left = 0, top = 0;      // from the pen position on the baseline to the bitmap's top-left, y up
    std::vector<uint8_t> pixels;  // coverage, row by row from the top
};

class Font {
public:
    ~Font();
    // Null, with the reason logged, when the file cannot be read as a font.
    static std::unique_ptr<Font> Load(const std::string& path, int faceIndex = 0);
    // The first of `paths` that loads; null (logged once) when none does.
    static std::unique_ptr<Font> LoadFirst(const std::vector<std::string>& paths, int faceIndex = 0);

    const std::string& path() const { return path_; }
    float ascender() const { return ascender_; }    // above the baseline, positive
    float descender() const { return descender_; }  // below the baseline, negative
    float lineHeight() const { return lineHeight_; }
    // The horizontal advance of a character in ems (bold glyphs are a little wider).
    float Advance(char32_t c, bool bold = false) const;
    bool HasGlyph(char32_t c) const;
    GlyphBitmap Render(char32_t c, int pixelSize, bool bold = false) const;

    // How much bold widens a glyph, in ems.
    static constexpr float kBoldStrength = 1.0f / 24.0f;

private:
    Font() = default;
    struct Face;
    std::unique_ptr<Face> face_;
    std::string path_;
    float ascender_ = 0.8f, descender_ = -0.2f, lineHeight_ = 1.2f;
};

}  // namespace engine::gl
