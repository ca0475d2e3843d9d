#pragma once
// The sizes layout reads off an object: the largest answer of its layout elements.
#include "engine/core/GameObject.hpp"
#include "engine/ui/RectTransform.hpp"

namespace engine::ui {

struct LayoutUtility {
    // The answer of the highest-priority enabled element on the object that has one (0 when none does);
    // the preferred size is never below the minimum.
    static float GetMinSize(const RectTransform* rect, Axis axis);
    static float GetPreferredSize(const RectTransform* rect, Axis axis);
    static float GetFlexibleSize(const RectTransform* rect, Axis axis);
    static bool IgnoresLayout(const GameObject* go);
};

}  // namespace engine::ui
