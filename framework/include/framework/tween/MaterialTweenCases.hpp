#pragma once
// Builders on materials: a colour or a float by property id (engine::Shader::PropertyToID). They change
// the material itself, so every renderer that shares it follows.
#include "engine/render/Material.hpp"
#include "framework/tween/TweenCase.hpp"
#include "framework/tween/UpdateMethod.hpp"

namespace Corvane {

class MaterialTweenCases {
public:
    static TweenCasePtr DOColor(engine::Material* tweenObject, int colorID, engine::Color resultValue, float time,
                                float delay = 0.0f, bool unscaledTime = false,
                                UpdateMethod tweenType = UpdateMethod::EveryFrame);
    static TweenCasePtr DoFloat(engine::Material* material, int floatId, float resultValue, float time,
                                float delay = 0.0f, bool unscaledTime = false,
                                UpdateMethod tweenType = UpdateMethod::EveryFrame);
};

}  // namespace Corvane
