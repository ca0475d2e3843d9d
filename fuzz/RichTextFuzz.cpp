// Fuzz target for the rich-text parser and text layout: any bytes must parse and lay out without
// crashing, and laying out must not invent glyphs beyond the input's code points.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/ui/RichText.hpp"
#include "engine/ui/TextLayout.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    auto spans = engine::ui::ParseRichText(text);
    size_t chars = 0;
    for (auto& s : spans) chars += s.isSprite() ? 1 : s.text.size();
    if (chars > engine::ui::DecodeUtf8(text).size()) std::abort();
    engine::ui::TextSettings settings;
    settings.fontSize = 12;
    auto laid = engine::ui::LayoutText(spans, settings, engine::Rect{0, 0, 60, 40});
    if (laid.glyphs.size() > chars) std::abort();
    engine::ui::StripRichText(text);
    return 0;
}
