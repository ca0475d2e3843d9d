#pragma once
// Lays rich text out in a rectangle: lines broken at newlines and, when wrapping, at spaces and between
// wide characters (a word longer than the line is broken where it must), aligned inside the rect.
#include <string>
#include <vector>

#include "engine/core/Math.hpp"
#include "engine/ui/RichText.hpp"

namespace engine::ui {

enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };
enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow };

struct TextSettings {
    float fontSize = 14;
    Color color = Color::white();
    bool bold = false;
    TextAnchor alignment = TextAnchor::UpperLeft;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
    float lineSpacing = 1.0f;
};

struct LaidGlyph {
    char32_t character = 0;  // 0 for a sprite
    int spriteIndex = -1;    // resolved sprite (names are looked up by the caller), -1 for text
    std::string spriteName;
    Rect box;                // in the rect's local space
    Color color;
    float size = 0;
    bool bold = false;
};

struct LaidLine {
    float width = 0;
    float height = 0;
    float top = 0;  // local y of the line's top
    size_t firstGlyph = 0, glyphCount = 0;
};

struct TextLayoutResult {
    std::vector<LaidGlyph> glyphs;  // spaces and newlines are not listed
    std::vector<LaidLine> lines;
    float width = 0;   // the widest line
    float height = 0;  // all lines, truncated or not
    bool truncated = false;
};

// `rect` in local space; a width of 0 or less with wrapping means "do not wrap".
TextLayoutResult LayoutText(const std::vector<RichSpan>& spans, const TextSettings& settings, const Rect& rect);

}  // namespace engine::ui
