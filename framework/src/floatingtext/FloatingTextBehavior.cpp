/*
 * Animates floating texts, which grow from zero scale while drifting by an offset and switch
 * themselves off when the drift ends. FloatingTextBehavior keeps its tweens so they can be stopped
 * on reuse, and reports completion; FloatingTextFollowBehaviour does neither.
 */
#include "framework/floatingtext/FloatingTextBehavior.hpp"

#include "engine/core/GameObject.hpp"
#include "framework/tween/TransformTweenCases.hpp"

namespace Corvane {
namespace {

// Grows from nothing to `scale`, then drifts by `offset`; `arrived` runs at the end of the drift.
TweenCasePtr Rise(engine::Transform* t, engine::Vector3 offset, float time, Ease::Type easing, SimpleCallback arrived) {
    // Only the drift is made here; callers start the growth as a tween of their own. The target is
    // fixed from the position at this moment.
    return TransformTweenCases::DOMove(t, t->position() + offset, time)
        ->SetEasing(easing)
        ->OnComplete(std::move(arrived));
}

}  // namespace

void FloatingTextBehavior::Activate(const std::string& text, float scaleMultiplier, engine::Color color) {
    if (auto* widget = textRef.get()) {
        widget->SetText(text);
        widget->color = color;
    }
    // Tweens from an earlier use are stopped first, or the old drift could end and switch off the
    // new text.
    Reset();
    transform()->SetLocalScale(engine::Vector3(0.0f));
    scaleTween = TransformTweenCases::DOScale(transform(), defaultScale * scaleMultiplier, scaleTime)
                     ->SetCurveEasing(scaleAnimationCurve);
    engine::Ref<FloatingTextBehavior> self(this);
    moveTween = Rise(transform(), offset, time, easing, [self] {
        // The object may be destroyed before the tween ends.
        if (!self) return;
        // Switched off first, so completion listeners find the object already inactive.
        self->Disable();
        self->InvokeCompleteEvent();
    });
}

void FloatingTextBehavior::AddOnTimeReached(float t, SimpleCallback callback) {
    // Each Activate makes a new drift, so call this after it; without a drift the callback is
    // dropped.
    if (moveTween) moveTween->OnTimeReached(t, std::move(callback));
}

void FloatingTextBehavior::SetText(const std::string& text) { FloatingTextBaseBehavior::SetText(textRef.get(), text); }

void FloatingTextBehavior::Reset() {
    if (scaleTween) scaleTween->Kill();
    if (moveTween) moveTween->Kill();
    scaleTween.reset();
    moveTween.reset();
}

void FloatingTextFollowBehaviour::Activate(const std::string& text, float scaleMultiplier, engine::Color) {
    FloatingTextBaseBehavior::SetText(floatingText.get(), text);
    transform()->SetLocalScale(engine::Vector3(0.0f));
    TransformTweenCases::DOScale(transform(), defaultScale * scaleMultiplier, scaleTime)->SetEasing(scaleEasing);
    engine::Ref<FloatingTextFollowBehaviour> self(this);
    Rise(transform(), offset, time, easing, [self] {
        if (self) self->Disable();
    });
}

}  // namespace Corvane
