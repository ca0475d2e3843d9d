#pragma once
// Builders on a renderer's property block: a colour or a float by property id, over the renderer's own
// values and leaving the shared material alone. The start value comes from the given block; each step
// reads the renderer's block, sets the value and writes the block back, so other values in the block
// that change meanwhile are kept.
#include "engine/render/Material.hpp"
#include "engine/render/MaterialPropertyBlock.hpp"
#include "engine/render/Renderer.hpp"
#include "framework/tween/TweenCase.hpp"
#include "framework/tween/UpdateMethod.hpp"

namespace Corvane {

class RendererTweenCases {
public:
    static TweenCasePtr DOPropertyBlockColor(engine::Renderer* tweenObject, int colorID,
                                             const engine::MaterialPropertyBlock& materialPropertyBlock,
                                             engine::Color resultValue, float time, float delay = 0.0f,
                                             bool unscaledTime = false,
                                             UpdateMethod tweenType = UpdateMethod::EveryFrame);
    static TweenCasePtr DOPropertyBlockFloat(engine::Renderer* tweenObject, int floatID,
                                             const engine::MaterialPropertyBlock& materialPropertyBlock,
                                             float resultValue, float time, float delay = 0.0f,
                                             bool unscaledTime = false,
                                             UpdateMethod tweenType = UpdateMethod::EveryFrame);
};

}  // namespace Corvane
