/*
 * Holds a string with its styling, parses it into spans on demand and passes them to LayoutText
 * for drawing or measuring. The spans are cached, while each layout is computed afresh from the
 * current settings.
 */
#include "engine/ui/Text.hpp"

namespace engine::ui {

void Text::SetText(std::string value) {
    if (value == text_) return;
    text_ = std::move(value);
    parsed_ = false;
}

// Parses again after SetText or when supportRichText has been switched; otherwise the cached spans
// are returned.
const std::vector<RichSpan>& Text::spans() const {
    if (!parsed_ || parsedRich_ != supportRichText) {
        spans_ = ParseRichText(text_, supportRichText);
        parsed_ = true;
        parsedRich_ = supportRichText;
    }
    return spans_;
}

TextSettings Text::Settings() const {
    TextSettings s;
    s.fontSize = fontSize;
    s.color = drawColor();
    s.bold = fontStyle == FontStyle::Bold;
    s.alignment = alignment;
    s.horizontalOverflow = horizontalOverflow;
    s.verticalOverflow = verticalOverflow;
    s.lineSpacing = lineSpacing;
    return s;
}

TextLayoutResult Text::Layout() const {
    Rect r = rectTransform() ? rectTransform()->rect() : Rect{};
    TextLayoutResult out = LayoutText(spans(), Settings(), r);
    for (auto& g : out.glyphs) {
        // Layout knows sprites only by name; the index is looked up here and becomes -1 if the
        // sheet lacks that name.
        if (!g.spriteName.empty() && spriteSheet) g.spriteIndex = spriteSheet->IndexOf(g.spriteName);
    }
    return out;
}

TextLayoutResult Text::LayoutForWidth(float width) const {
    TextSettings s = Settings();
    // Nothing may be cut off while measuring, since the rectangle passed has no height.
    s.verticalOverflow = VerticalWrapMode::Overflow;
    if (width <= 0) s.horizontalOverflow = HorizontalWrapMode::Overflow;
    return LayoutText(spans(), s, Rect{0, 0, std::max(0.0f, width), 0});
}

float Text::preferredWidth() const { return LayoutForWidth(0).width; }

float Text::preferredHeight() const {
    float w = rectTransform() ? rectTransform()->rect().width : 0.0f;
    return LayoutForWidth(horizontalOverflow == HorizontalWrapMode::Wrap ? w : 0.0f).height;
}

void Text::PopulateMesh(UIMesh& mesh) const {
    mesh.Clear();
    // Sprites carry character 0 and stay white, so the text colour does not tint them.
    for (const LaidGlyph& g : Layout().glyphs)
        mesh.AddQuad(g.box.min(), g.box.max(), {0, 0}, {1, 1}, g.character ? g.color : Color::white());
}

}  // namespace engine::ui
