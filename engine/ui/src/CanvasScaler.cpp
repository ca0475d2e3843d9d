/*
 * Turns the current screen size into a scale factor for a root canvas. Handle fetches the Canvas
 * on the same object, copies referencePixelsPerUnit to it and, unless it is in world space, sets
 * the factor that ComputeScaleFactor derives from the scale mode.
 */
#include "engine/ui/CanvasScaler.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/Screen.hpp"
#include "engine/ui/Canvas.hpp"

namespace engine::ui {

float CanvasScaler::ComputeScaleFactor(Vector2 screen) const {
    if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor;
    Vector2 ref = glm::max(referenceResolution, Vector2(1.0f));
    screen = glm::max(screen, Vector2(1.0f));
    switch (screenMatchMode) {
        case ScreenMatchMode::MatchWidthOrHeight: {
            float m = math::Clamp01(matchWidthOrHeight);
            // Blending in log space lets opposite ratios cancel: ratios of 2 and 0.5 with m = 0.5
            // give logs 1 and -1, hence a factor of 1, not 1.25.
            float lw = std::log2(screen.x / ref.x), lh = std::log2(screen.y / ref.y);
            return std::pow(2.0f, math::Lerp(lw, lh, m));
        }
        case ScreenMatchMode::Expand: return std::min(screen.x / ref.x, screen.y / ref.y);
        case ScreenMatchMode::Shrink: return std::max(screen.x / ref.x, screen.y / ref.y);
    }
    return 1.0f;
}

void CanvasScaler::Handle() {
    auto* canvas = GetComponent<Canvas>();
    if (!canvas || !canvas->isRootCanvas()) return;
    canvas->referencePixelsPerUnit = referencePixelsPerUnit;
    if (canvas->renderMode == RenderMode::WorldSpace) return;
    canvas->SetScaleFactor(ComputeScaleFactor(Vector2(float(Screen::width()), float(Screen::height()))));
}

}  // namespace engine::ui
