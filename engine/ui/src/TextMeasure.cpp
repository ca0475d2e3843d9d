/*
 * Answers two questions for text layout: which code points count as wide, and which measurer is
 * current. The installed measurer is used, with a fixed-advance one as the fallback.
 */
#include "engine/ui/TextMeasure.hpp"

#include "engine/ui/FixedAdvanceMeasure.hpp"

namespace engine::ui {
namespace {

struct FixedHolder {
    std::shared_ptr<TextMeasure> current;
    FixedAdvanceMeasure fixed;
};
FixedHolder& M() {
    static FixedHolder h;
    return h;
}

}  // namespace

bool IsWideChar(char32_t c) {
    return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0x303E) || (c >= 0x3040 && c <= 0xA4CF) ||
           (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) ||
           (c >= 0xFF00 && c <= 0xFF60) || (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x20000 && c <= 0x3FFFD) ||
           c == 0x3000;
}

void TextMeasure::Install(std::shared_ptr<TextMeasure> m) { M().current = std::move(m); }
// Installing null brings the fixed measure back. Don't keep the reference across an Install, which
// may drop the last owner of the old measurer.
const TextMeasure& TextMeasure::Current() { return M().current ? *M().current : M().fixed; }

}  // namespace engine::ui
