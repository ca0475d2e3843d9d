/*
 * Declares stateless builders that take a UI graphic, a target and timing, and return the tween
 * case.
 */
#pragma once
// Builders on UI graphics: colour, and alpha alone.
#include "engine/ui/Graphic.hpp"
#include "framework/tween/TweenCase.hpp"
#include "framework/tween/UpdateMethod.hpp"

namespace Corvane {

class GraphicTweenCases {
public:
    static TweenCasePtr DOColor(engine::ui::Graphic* tweenObject, engine::Color resultValue, float time,
                                float delay = 0.0f, bool unscaledTime = false,
                                UpdateMethod tweenType = UpdateMethod::EveryFrame);
    // The target is a single float for the alpha, where DOColor takes a whole colour with its
    // alpha included.
    static TweenCasePtr DOFade(engine::ui::Graphic* tweenObject, float resultValue, float time, float delay = 0.0f,
                               bool unscaledTime = false, UpdateMethod tweenType = UpdateMethod::EveryFrame);
};

}  // namespace Corvane
