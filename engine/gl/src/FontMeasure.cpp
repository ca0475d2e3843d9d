#include "engine/gl/FontMeasure.hpp"

namespace engine::gl {

float FontMeasure::Advance(char32_t c, float size, bool bold) const {
    if (c == U'\n') return 0.0f;
    return font_->Advance(c, bold) * size;
}

float FontMeasure::Baseline(float size) const {
    const Font& f = *font_;
    // The line gap is shared above and below, so glyphs sit in the middle of their box.
    float gap = f.lineHeight() - (f.ascender() - f.descender());
    return (f.ascender() + gap * 0.5f) * size;
}

}  // namespace engine::gl
