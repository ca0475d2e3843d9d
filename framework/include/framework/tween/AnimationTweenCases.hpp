#pragma once
// Builders on animation: an animator layer's weight, and a wait for an animation to stop playing.
#include <concepts>
#include <string_view>

#include "engine/anim/Animator.hpp"
#include "framework/tween/TweenCaseFunction.hpp"

namespace Corvane {

class AnimationTweenCases {
public:
    // Layer weight toward `resultValue` (the animator keeps weights within 0..1). An unknown layer logs
    // an error and returns a case that never runs.
    static TweenCasePtr DOLayerWeight(engine::Animator* tweenObject, std::string_view layerName, float resultValue,
                                      float time, float delay = 0.0f, bool unscaledTime = false,
                                      UpdateMethod tweenType = UpdateMethod::EveryFrame);
    static TweenCasePtr DOLayerWeight(engine::Animator* tweenObject, int layerId, float resultValue, float time,
                                      float delay = 0.0f, bool unscaledTime = false,
                                      UpdateMethod tweenType = UpdateMethod::EveryFrame);

    // Completes once the animation reports it is no longer playing.
    template <class TAnimation>
        requires requires(const TAnimation& a) {
            { a.isPlaying() } -> std::convertible_to<bool>;
        }
    static TweenCasePtr WaitForEnd(TAnimation* tweenObject, float delay = 0.0f, bool unscaledTime = false,
                                   UpdateMethod updateMethod = UpdateMethod::EveryFrame) {
        struct Stopped {
            bool operator()(const TAnimation& a) const { return !a.isPlaying(); }
        };
        return tween_detail::StartWait<TAnimation, Stopped>("WaitForEnd", tweenObject, delay, unscaledTime,
                                                            updateMethod);
    }
};

}  // namespace Corvane
