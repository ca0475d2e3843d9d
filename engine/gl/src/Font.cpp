/*
 * Opens a font with FreeType, keeps its metrics in ems and turns characters into coverage bitmaps.
 * Load fills the metrics once; Advance and Render then share one FreeType face, whose glyph slot
 * is overwritten by the next load, so both copy out what they need. Though const, they change that
 * shared state, so calls on one font must not overlap between threads.
 */
#include "engine/gl/Font.hpp"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "engine/core/Log.hpp"

namespace engine::gl {

struct Font::Face {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    mutable std::unordered_map<char32_t, float> advances;  // ems, regular weight
    // The face goes before the library, because FT_Done_FreeType also frees the faces made from
    // it. Either may still be null when Load gave up halfway.
    ~Face() {
        if (face) FT_Done_Face(face);
        if (library) FT_Done_FreeType(library);
    }
};

// Defined here because unique_ptr needs the complete Face to delete it.
Font::~Font() = default;

std::unique_ptr<Font> Font::Load(const std::string& path, int faceIndex) {
    auto f = std::unique_ptr<Font>(new Font());
    f->face_ = std::make_unique<Face>();
    if (FT_Init_FreeType(&f->face_->library) != 0) {
        Log::Error("Font: FreeType did not start");
        return nullptr;
    }
    if (FT_New_Face(f->face_->library, path.c_str(), faceIndex, &f->face_->face) != 0) {
        Log::Warning("Font: cannot read " + path);
        return nullptr;
    }
    FT_Face face = f->face_->face;
    if (!FT_IS_SCALABLE(face) || face->units_per_EM == 0) {
        Log::Warning("Font: " + path + " is not a scalable font");
        return nullptr;
    }
    FT_Select_Charmap(face, FT_ENCODING_UNICODE);
    const float em = float(face->units_per_EM);
    f->path_ = path;
    f->ascender_ = float(face->ascender) / em;
    // The descender is negative below the baseline, so subtracting it adds its depth: 1900 and
    // -500 units in a 2048 em give 0.928 + 0.244 = 1.172 ems.
    f->descender_ = float(face->descender) / em;
    // Some faces leave the line height unset; never let a line be shorter than its glyphs.
    f->lineHeight_ = std::max(float(face->height) / em, f->ascender_ - f->descender_);
    if (!(f->lineHeight_ > 0)) f->lineHeight_ = 1.2f;
    return f;
}

std::unique_ptr<Font> Font::LoadFirst(const std::vector<std::string>& paths, int faceIndex) {
    for (const std::string& p : paths)
        if (auto f = Load(p, faceIndex)) return f;
    std::string list;
    for (const std::string& p : paths) list += (list.empty() ? "" : ", ") + p;
    Log::Error("Font: none of the fonts could be read (" + list + "); text is not drawn");
    return nullptr;
}

bool Font::HasGlyph(char32_t c) const { return FT_Get_Char_Index(face_->face, FT_ULong(c)) != 0; }

float Font::Advance(char32_t c, bool bold) const {
    if (c == U'\t') return 4.0f * Advance(U' ', bold);
    auto& cache = face_->advances;
    auto it = cache.find(c);
    float adv;
    if (it != cache.end()) {
        adv = it->second;
    } else {
        FT_Face face = face_->face;
        adv = 0.5f;  // a missing glyph still takes room, as its box is drawn
        // Unscaled loading gives font units, so the result does not depend on the pixel size
        // Render last set: 1024 units in a 2048 em are 0.5.
        if (FT_Load_Char(face, FT_ULong(c), FT_LOAD_NO_SCALE | FT_LOAD_NO_HINTING) == 0)
            adv = float(face->glyph->advance.x) / float(face->units_per_EM);
        cache.emplace(c, adv);
    }
    // The cache holds the regular width, with bold added afterwards; zero-width characters stay at
    // zero.
    return adv + (bold && adv > 0 ? kBoldStrength : 0.0f);
}

GlyphBitmap Font::Render(char32_t c, int pixelSize, bool bold) const {
    GlyphBitmap out;
    FT_Face face = face_->face;
    pixelSize = std::clamp(pixelSize, 1, 512);
    if (FT_Set_Pixel_Sizes(face, 0, FT_UInt(pixelSize)) != 0) return out;
    if (FT_Load_Char(face, FT_ULong(c), FT_LOAD_TARGET_LIGHT) != 0) return out;
    FT_GlyphSlot slot = face->glyph;
    // The outline must be thickened before it is rasterised. Its units are 1/64 pixel: a strength
    // of 0.04 at 32 pixels would be 0.04 * 32 * 64 = 81.92, rounded to 82.
    if (bold && slot->format == FT_GLYPH_FORMAT_OUTLINE)
        FT_Outline_Embolden(&slot->outline, FT_Pos(std::lround(kBoldStrength * float(pixelSize) * 64.0f)));
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) return out;
    const FT_Bitmap& bm = slot->bitmap;
    if (bm.pixel_mode != FT_PIXEL_MODE_GRAY) return out;
    out.width = int(bm.width);
    out.height = int(bm.rows);
    out.left = slot->bitmap_left;
    out.top = slot->bitmap_top;
    out.pixels.resize(size_t(out.width) * size_t(out.height));
    for (int y = 0; y < out.height; ++y) {
        // The pitch may include padding, so rows are copied one by one into a tightly packed
        // buffer.
        const unsigned char* row = bm.buffer + std::ptrdiff_t(y) * bm.pitch;
        std::copy(row, row + out.width, out.pixels.begin() + std::ptrdiff_t(y) * out.width);
    }
    return out;
}

}  // namespace engine::gl
