#pragma once
// A label: UTF-8 text, optionally rich, laid out in its rect. Inline sprites come from `spriteSheet`.
#include <string>

#include "engine/ui/Graphic.hpp"
#include "engine/ui/SpriteSheet.hpp"
#include "engine/ui/TextLayout.hpp"

namespace engine::ui {

enum class FontStyle { Normal, Bold };

class Text : public Graphic {
public:
    const std::string& text() const { return text_; }
    void SetText(std::string value);

    float fontSize = 14;
    FontStyle fontStyle = FontStyle::Normal;
    TextAnchor alignment = TextAnchor::UpperLeft;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
    float lineSpacing = 1.0f;
    bool supportRichText = true;
    Ref<SpriteSheet> spriteSheet;

    const std::vector<RichSpan>& spans() const;
    // Laid out in the current rect (sprites resolved against the sheet).
    TextLayoutResult Layout() const;
    // Laid out in a rect of this width (0: unbounded).
    TextLayoutResult LayoutForWidth(float width) const;

    float preferredWidth() const override;
    float preferredHeight() const override;
    // The glyph quads in the draw colour (sprites white), for the renderer and tests.
    void PopulateMesh(UIMesh& mesh) const override;

private:
    TextSettings Settings() const;
    std::string text_;
    mutable std::vector<RichSpan> spans_;
    mutable bool parsed_ = false;
    mutable bool parsedRich_ = true;
};

}  // namespace engine::ui
