#pragma once
// Keeps chosen rectangles inside the screen's safe area (away from notches and rounded corners) by
// setting their anchors to the safe area's fractions of the screen. The page controller holds one and
// initialises it; the registered rectangles are static, and a rectangle whose object is gone is dropped
// at the next refresh. The controller refreshes every frame, which does nothing while the screen and its
// safe area stay the same.
#include <vector>

#include "engine/core/Math.hpp"
#include "engine/core/Object.hpp"

namespace engine::ui {
class RectTransform;
}

namespace Corvane {

class NotchSaveArea {
public:
    // Registers `safePanels` and refreshes.
    void Init();

    static void RegisterRectTransform(engine::ui::RectTransform* rectTransform);
    // Unless forced, does nothing when the safe area, the screen size and the orientation are unchanged.
    static void Refresh(bool force = false);
    static void Reset();

    // Editor fields. Without conformX (or Y) the area spans the full width (or height).
    std::vector<engine::Ref<engine::ui::RectTransform>> safePanels;
    bool conformX = true;
    bool conformY = true;
};

}  // namespace Corvane
