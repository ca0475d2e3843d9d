/*
 * Fades the weight of an animator layer over time. The overload taking a name resolves it to an
 * index and hands over to the overload taking an index, which checks the range and starts the
 * case. A layer that can't be found is logged and gives the same result as a missing animator.
 */
#include "framework/tween/AnimationTweenCases.hpp"

#include <string>

#include "engine/core/Log.hpp"

namespace Corvane {
namespace {

class AnimatorWeight final : public TweenCaseFunction<engine::Animator, float> {
public:
    AnimatorWeight(engine::Animator* animator, float result, int layer)
        : TweenCaseFunction(animator, result), layer_(layer) {
        // The start weight is read at construction, so animator must not be null here.
        startValue = animator->GetLayerWeight(layer);
    }
    // Moves by eased progress, not by the argument: from 0.2 to 1.0 at an eased 0.5 the weight is
    // 0.6.
    void Invoke(float) override {
        if (engine::Animator* a = tweenObject.get())
            a->SetLayerWeight(layer_, startValue + (resultValue - startValue) * Interpolate(State()));
    }
    void DefaultComplete() override {
        if (engine::Animator* a = tweenObject.get()) a->SetLayerWeight(layer_, resultValue);
    }

private:
    int layer_;
};

}  // namespace

TweenCasePtr AnimationTweenCases::DOLayerWeight(engine::Animator* tweenObject, std::string_view layerName,
                                                float resultValue, float time, float delay, bool unscaledTime,
                                                UpdateMethod tweenType) {
    // Checked here because the name lookup below needs the animator.
    if (!tweenObject) return tween_detail::MissingObject("DOLayerWeight");
    int layer = tweenObject->GetLayerIndex(layerName);
    if (layer < 0) {
        engine::Log::Error("[Tween]: DOLayerWeight: the animator of " + tweenObject->gameObject()->name() +
                           " has no layer \"" + std::string(layerName) + "\".");
        return tween_detail::MissingObject("DOLayerWeight");
    }
    return DOLayerWeight(tweenObject, layer, resultValue, time, delay, unscaledTime, tweenType);
}

TweenCasePtr AnimationTweenCases::DOLayerWeight(engine::Animator* tweenObject, int layerId, float resultValue,
                                                float time, float delay, bool unscaledTime, UpdateMethod tweenType) {
    // A null animator skips this test and is left to Start; with three layers, 0 to 2 pass.
    if (tweenObject && (layerId < 0 || layerId >= tweenObject->layerCount())) {
        engine::Log::Error("[Tween]: DOLayerWeight: the animator of " + tweenObject->gameObject()->name() +
                           " has no layer " + std::to_string(layerId) + ".");
        return tween_detail::MissingObject("DOLayerWeight");
    }
    return tween_detail::Start<AnimatorWeight>("DOLayerWeight", tweenObject, time, delay, unscaledTime, tweenType,
                                               resultValue, layerId);
}

}  // namespace Corvane
