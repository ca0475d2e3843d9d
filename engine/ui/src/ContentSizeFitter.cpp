/*
 * Resizes the object's own rect along one axis to its minimum or preferred layout size, leaving
 * that axis untouched when it is unconstrained or no RectTransform exists.
 */
#include "engine/ui/ContentSizeFitter.hpp"

#include <algorithm>
#include <cmath>

#include "engine/ui/LayoutUtility.hpp"

namespace engine::ui {

void ContentSizeFitter::Fit(int axis) {
    FitMode mode = axis == 0 ? horizontalFit : verticalFit;
    RectTransform* rt = RectOf(this);
    if (mode == FitMode::Unconstrained || !rt) return;
    float size = mode == FitMode::MinSize ? LayoutUtility::GetMinSize(rt, Axis(axis))
                                          : LayoutUtility::GetPreferredSize(rt, Axis(axis));
    rt->SetSizeWithCurrentAnchors(Axis(axis), size);
}

}  // namespace engine::ui
