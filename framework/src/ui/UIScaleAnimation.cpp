/*
 * Pops a transform in or out by scaling it through an intermediate size. Show and Hide both pass
 * through Prepare, which checks the target and stops the running tween, and then either set the
 * final scale at once or start a two-step tween. Only one tween is held at a time, and Unload
 * stops it.
 */
#include "framework/ui/UIScaleAnimation.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Transform.hpp"
#include "framework/tween/TransformTweenCases.hpp"

namespace Corvane {

UIScaleAnimation::UIScaleAnimation(engine::Transform* t) : transform(t) {}
UIScaleAnimation::UIScaleAnimation(const engine::GameObject* gameObject)
    : transform(gameObject ? gameObject->transform() : nullptr) {}
UIScaleAnimation::UIScaleAnimation(const engine::Component* component)
    : transform(component ? component->transform() : nullptr) {}

// The callback is taken by reference: with no target it is called here and the caller must stop,
// otherwise it is left untouched for the caller to use.
bool UIScaleAnimation::Prepare(SimpleCallback& onCompleted) {
    if (!transform) {
        engine::Log::Error(
            "Transform value cannot be null. Please ensure it is assigned in the Inspector or passed through the "
            "constructor.");
        if (onCompleted) onCompleted();
        return false;
    }
    // A tween left running would keep changing the scale against the new animation.
    Unload();
    return true;
}

void UIScaleAnimation::Show(float scaleMultiplier, float duration, float delay, bool immediately,
                            SimpleCallback onCompleted) {
    if (!Prepare(onCompleted)) return;
    if (immediately) {
        transform->SetLocalScale(engine::Vector3(1.0f));
        if (onCompleted) onCompleted();
        return;
    }
    // Set before the delay, so the object stays invisible until the tween begins.
    transform->SetLocalScale(engine::Vector3(0.0f));
    // The first step gets 64 percent of the time and the second the rest: a duration of 0.5 gives
    // 0.32 seconds for the scaleMultiplier step and 0.18 for the step to 1.
    scaleTweenCase = TransformTweenCases::DOPushScale(transform.get(), scaleMultiplier, 1.0f, 0.64f * duration,
                                                      0.36f * duration, Ease::Type::CubicOut, Ease::Type::CubicIn,
                                                      delay)
                         ->OnComplete(std::move(onCompleted));
}

void UIScaleAnimation::Hide(float scaleMultiplier, float duration, float delay, bool immediately,
                            SimpleCallback onCompleted) {
    if (!Prepare(onCompleted)) return;
    if (immediately) {
        transform->SetLocalScale(engine::Vector3(0.0f));
        if (onCompleted) onCompleted();
        return;
    }
    // The split is the reverse of Show: a duration of 0.5 gives 0.18 seconds for the
    // scaleMultiplier step and 0.32 for shrinking to zero. No start scale is set, so a Hide that
    // interrupts a Show goes on from the size reached.
    scaleTweenCase = TransformTweenCases::DOPushScale(transform.get(), scaleMultiplier, 0.0f, 0.36f * duration,
                                                      0.64f * duration, Ease::Type::CubicOut, Ease::Type::CubicIn,
                                                      delay)
                         ->OnComplete(std::move(onCompleted));
}

// Does nothing when no tween is held, so it can be called repeatedly. The scale stays where the
// tween left it.
void UIScaleAnimation::Unload() {
    if (scaleTweenCase) scaleTweenCase->Kill();
    scaleTweenCase.reset();
}

}  // namespace Corvane
