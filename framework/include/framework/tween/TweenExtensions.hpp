#pragma once
// Null-safe helpers over cases and collections, and scroll snapping.
#include <memory>
#include <vector>

#include "framework/tween/TweenCase.hpp"
#include "framework/tween/TweenCaseCollection.hpp"

namespace engine::ui {
class RectTransform;
class ScrollRect;
}  // namespace engine::ui

namespace Corvane {

class TweenExtensions {
public:
    static bool ExistsAndActive(const TweenCasePtr& tweenCase);
    // Kills a live case and answers true; false for none or a finished case.
    static bool KillActive(const TweenCasePtr& tweenCase);
    static void KillActive(const std::vector<TweenCasePtr>& tweenCases);
    static bool KillActive(const std::shared_ptr<TweenCaseCollection>& collection);
    // Completes an unfinished case on its next step and answers true.
    static bool CompleteActive(const TweenCasePtr& tweenCase);
    static void CompleteActive(const std::vector<TweenCasePtr>& tweenCases);

    // Scrolls the content over `duration` so that the target's point lands on the viewport's point,
    // moved by the offsets, along the axes the view scrolls.
    static TweenCasePtr SnapToTarget(engine::ui::ScrollRect* scrollRect, engine::ui::RectTransform* target,
                                     float duration, float offsetX = 0.0f, float offsetY = 0.0f);
    // The same with the target's point moved first by its height down (bottom) or up (top).
    static TweenCasePtr DoSnapTargetBottom(engine::ui::ScrollRect* scrollRect, engine::ui::RectTransform* target,
                                           float duration, float offsetX = 0.0f, float offsetY = 0.0f);
    static TweenCasePtr DoSnapTargetTop(engine::ui::ScrollRect* scrollRect, engine::ui::RectTransform* target,
                                        float duration, float offsetX = 0.0f, float offsetY = 0.0f);
};

}  // namespace Corvane
