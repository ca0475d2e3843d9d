#pragma once
// Rich text: <color=#RRGGBB[AA]>…</color>, <b>…</b>, <size=N>…</size>, and inline sprites <sprite=N> or
// <sprite name=X>. Each kind of tag nests on its own; an unclosed tag lasts to the end. Anything that is
// not a well-formed tag (unknown names, bad values, a closing tag with nothing open) stays as text.
// UTF-8 in; invalid bytes become U+FFFD.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.hpp"

namespace engine::ui {

struct RichSpan {
    std::u32string text;          // empty for a sprite
    bool hasColor = false;
    Color color = Color::white();
    bool bold = false;
    float size = 0;               // 0: the text's own size
    int spriteIndex = -1;         // a sprite: by index, or
    std::string spriteName;       // by name
    bool isSprite() const { return spriteIndex >= 0 || !spriteName.empty(); }
};

// Decodes UTF-8; never fails.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);

// `rich` false: the whole text as one plain span.
std::vector<RichSpan> ParseRichText(std::string_view text, bool rich = true);
// The text without its tags (sprites dropped): what a plain reader of the label sees.
std::string StripRichText(std::string_view text);

}  // namespace engine::ui
