#pragma once
// The metric in use until the renderer installs its font's: every character half the font size
// wide, wide characters (CJK) the whole size, lines 1.2 times the size.
#include "engine/ui/TextMeasure.hpp"

namespace engine::ui {

class FixedAdvanceMeasure : public TextMeasure {
public:
    float Advance(char32_t c, float size, bool bold) const override;
    float LineHeight(float size) const override { return size * 1.2f; }
};

}  // namespace engine::ui
