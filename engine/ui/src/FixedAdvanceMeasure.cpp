/*
 * Measures text without font data: wide characters advance by size, others half, tabs double.
 */
#include "engine/ui/FixedAdvanceMeasure.hpp"

namespace engine::ui {

float FixedAdvanceMeasure::Advance(char32_t c, float size, bool) const {
    if (c == U'\t') return size * 2.0f;
    return IsWideChar(c) ? size : size * 0.5f;
}

}  // namespace engine::ui
