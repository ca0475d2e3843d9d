#pragma once
// The text metric of the UI toolkit, from a font's real glyph advances.
#include <memory>

#include "engine/gl/Font.hpp"
#include "engine/ui/TextMeasure.hpp"

namespace engine::gl {

class FontMeasure : public ui::TextMeasure {
public:
    explicit FontMeasure(std::shared_ptr<const Font> font) : font_(std::move(font)) {}
    float Advance(char32_t c, float size, bool bold) const override;
    float LineHeight(float size) const override { return size * font_->lineHeight(); }
    // Distance from the top of a line box to its baseline.
    float Baseline(float size) const;
    const Font& font() const { return *font_; }

private:
    std::shared_ptr<const Font> font_;
};

}  // namespace engine::gl
