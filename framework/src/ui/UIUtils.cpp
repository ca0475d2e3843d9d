#include "framework/ui/UIUtils.hpp"

#include "engine/core/Application.hpp"

namespace Corvane {

void UIUtils::MatchSize(engine::ui::CanvasScaler* canvasScaler) {
    if (!canvasScaler) return;
    const float aspect = float(engine::Screen::width()) / float(engine::Screen::height());
    canvasScaler->matchWidthOrHeight = aspect > 0.5625f ? 1.0f : 0.0f;
}

}  // namespace Corvane
