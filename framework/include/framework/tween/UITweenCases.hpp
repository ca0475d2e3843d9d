/*
 * Declares static builders that each take a UI component, an end value and a duration and return
 * the tween case, so that the caller can keep it; by default a case has no delay and runs in
 * scaled time in the every-frame phase.
 */
#pragma once
// Builders on canvas groups and layout elements.
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/LayoutElement.hpp"
#include "framework/tween/TweenCase.hpp"
#include "framework/tween/UpdateMethod.hpp"

namespace Corvane {

class UITweenCases {
public:
    // The group's alpha.
    static TweenCasePtr DOFade(engine::ui::CanvasGroup* tweenObject, float resultValue, float time,
                               float delay = 0.0f, bool unscaledTime = false,
                               UpdateMethod tweenType = UpdateMethod::EveryFrame);
    static TweenCasePtr DOPreferredHeight(engine::ui::LayoutElement* tweenObject, float resultValue, float time,
                                          float delay = 0.0f, bool unscaledTime = false,
                                          UpdateMethod tweenType = UpdateMethod::EveryFrame);
};

}  // namespace Corvane
