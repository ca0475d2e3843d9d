#pragma once
// Builders on images.
#include "engine/ui/Image.hpp"
#include "framework/tween/TweenCase.hpp"
#include "framework/tween/UpdateMethod.hpp"

namespace Corvane {

class ImageTweenCases {
public:
    // The fill amount (the image keeps it within 0..1).
    static TweenCasePtr DOFillAmount(engine::ui::Image* tweenObject, float resultValue, float time,
                                     float delay = 0.0f, bool unscaledTime = false,
                                     UpdateMethod tweenType = UpdateMethod::EveryFrame);
};

}  // namespace Corvane
