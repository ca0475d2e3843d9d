#pragma once
// Builders on texts: font size, alpha and colour. The canvas has one text kind, which serves every text
// the game animates.
#include "engine/ui/Text.hpp"
#include "framework/tween/TweenCase.hpp"
#include "framework/tween/UpdateMethod.hpp"

namespace Corvane {

class TextTweenCases {
public:
    static TweenCasePtr DOFontSize(engine::ui::Text* tweenObject, float resultValue, float time, float delay = 0.0f,
                                   bool unscaledTime = false, UpdateMethod tweenType = UpdateMethod::EveryFrame);
    static TweenCasePtr DOFade(engine::ui::Text* tweenObject, float resultValue, float time, float delay = 0.0f,
                               bool unscaledTime = false, UpdateMethod tweenType = UpdateMethod::EveryFrame);
    static TweenCasePtr DOColor(engine::ui::Text* tweenObject, engine::Color resultValue, float time,
                                float delay = 0.0f, bool unscaledTime = false,
                                UpdateMethod tweenType = UpdateMethod::EveryFrame);
};

}  // namespace Corvane
