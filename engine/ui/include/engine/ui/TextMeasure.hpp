#pragma once
// How wide a character is and how tall a line is, at a font size. The renderer installs its font's
// metrics; until then (and headless) every character is half the font size wide, full width (CJK and
// other wide characters) the whole size, and a line is 1.2 times the size.
#include <memory>

namespace engine::ui {

class TextMeasure {
public:
    virtual ~TextMeasure() = default;
    virtual float Advance(char32_t c, float size, bool bold) const = 0;
    virtual float LineHeight(float size) const = 0;

    // The metric in use; null restores the fixed one.
    static void Install(std::shared_ptr<TextMeasure> measure);
    static const TextMeasure& Current();
};

// East Asian wide and full-width characters (these wrap between any two of them).
bool IsWideChar(char32_t c);

}  // namespace engine::ui
