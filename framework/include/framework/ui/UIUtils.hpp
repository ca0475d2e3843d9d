#pragma once
// Small screen measures the pages use. Aspect ratios are width / height; 0.5625 is a 9:16 phone held
// upright, and anything wider counts as a tablet.
#include "engine/ui/CanvasScaler.hpp"

namespace engine {
class Camera;
}

namespace Corvane {

class UIUtils {
public:
    static constexpr float kPhoneAspect = 0.5625f;

    // Matches height (1) on screens wider than 9:16, width (0) otherwise.
    static void MatchSize(engine::ui::CanvasScaler* canvasScaler);
    static bool IsWideScreen(const engine::Camera* camera);
    // From the screen's pixels and dpi, or from the camera's pixel size and the screen's dpi.
    static float GetDeviceDiagonalSizeInInches();
    static float GetDeviceDiagonalSizeInInches(const engine::Camera* camera);
    // The longer pixel side of the camera over the shorter one.
    static float GetAspectRatio(const engine::Camera* camera);
};

}  // namespace Corvane
