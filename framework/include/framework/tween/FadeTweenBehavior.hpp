/*
 * Gives the generic TweenBehavior its alpha-specific parts: reading the float, writing it, and
 * starting a timed case toward an end.
 */
#pragma once
#include "engine/ui/CanvasGroup.hpp"
#include "framework/tween/TweenBehavior.hpp"

namespace Corvane {

// Loops a canvas group's alpha.
class FadeTweenBehavior : public TweenBehavior<engine::ui::CanvasGroup, float> {
protected:
    float TargetValue() override;
    void SetTargetValue(const float& value) override;
    TweenCasePtr StartCase(const float& end, float time) override;
};

}  // namespace Corvane
