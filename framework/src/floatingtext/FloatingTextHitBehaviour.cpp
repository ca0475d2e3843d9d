/*
 * Pops up a hit text at a random lean, turns it straight after a delay while scaling it to its
 * default size, and disables it after a further delay. Both Activate methods set the text, then
 * hand PlayHit a start scale and the callback that ends the show. One of them gathers its tweens
 * in a collection, which is killed on the next activation and on destruction; the other passes
 * null and gathers none.
 */
#include "framework/floatingtext/FloatingTextHitBehaviour.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Random.hpp"
#include "framework/tween/TransformTweenCases.hpp"
#include "framework/tween/Tween.hpp"
#include "framework/tween/TweenExtensions.hpp"

namespace Corvane {
namespace {

constexpr float kTilt = 70.0f;  // degrees about x: the text faces the top-down camera
constexpr float kLean = 18.0f;

// Either argument may be null: one caller keeps no collection, and DelayedCall returns nothing
// when the delay is 0 or less.
void Collect(const std::shared_ptr<TweenCaseCollection>& collection, const TweenCasePtr& c) {
    if (collection && c) collection->AddTween(c);
}

}  // namespace

void FloatingTextHitBase::PlayHit(engine::Vector3 startScale, SimpleCallback disappear,
                                  const std::shared_ptr<TweenCaseCollection>& collection) {
    engine::Transform* t = transform();
    t->SetLocalScale(startScale);
    // A random value below 0.5 leans the text by -18 degrees, otherwise by 18.
    t->SetLocalEulerAngles({kTilt, 0.0f, engine::Random::value() < 0.5f ? -kLean : kLean});
    // The callbacks run later, when this object may be gone, so they hold a Ref and test it before
    // use.
    engine::Ref<FloatingTextHitBase> self(this);
    auto settle = [self, disappear = std::move(disappear), collection] {
        FloatingTextHitBase* hit = self.get();
        if (!hit) return;
        engine::Transform* tr = hit->transform();
        // As a rotation, not as Euler angles: a lean of -18 reads back as 342 and would spin the long way.
        Collect(collection, TransformTweenCases::DOLocalRotate(tr, engine::math::Euler(kTilt, 0.0f, 0.0f), hit->time)
                                ->SetEasing(hit->easing)
                                ->OnComplete([self, disappear, collection] {
                                    // The countdown to disappear starts when the rotation ends,
                                    // whether or not the scale tween has finished.
                                    if (self)
                                        Collect(collection,
                                                Tween::DelayedCall(self.get(), self->disableDelay, disappear));
                                }));
        Collect(collection,
                TransformTweenCases::DOScale(tr, hit->DefaultScale(), hit->scaleTime)->SetEasing(hit->scaleEasing));
    };
    Collect(collection, Tween::DelayedCall(this, delay, std::move(settle)));
}

void FloatingTextHitBehaviour::OnDestroy() { TweenExtensions::KillActive(tweenCaseCollection); }

void FloatingTextHitBehaviour::Activate(const std::string& text, float scaleMultiplier, engine::Color) {
    // Tweens of an earlier activation would go on moving this text, and their disappear callback
    // would disable the new text too early.
    TweenExtensions::KillActive(tweenCaseCollection);
    tweenCaseCollection = std::make_shared<TweenCaseCollection>();
    SetText(textRef.get(), text);
    engine::Ref<FloatingTextHitBehaviour> self(this);
    PlayHit(
        defaultScale * scale * scale * scaleMultiplier,
        [self] {
            if (self) self->Disable();
        },
        tweenCaseCollection);
}

void FloatingTextHitBehavior::Activate(const std::string& text, float scaleMultiplier, engine::Color color) {
    if (auto* widget = floatingText.get()) {
        widget->SetText(text);
        widget->color = color;
    }
    engine::Ref<FloatingTextHitBehavior> self(this);
    PlayHit(
        startScale * defaultScale * scaleMultiplier,
        [self] {
            if (!self) return;
            // Disable comes first, so listeners of the complete event are called after it.
            self->Disable();
            self->InvokeCompleteEvent();
        },
        nullptr);
}

}  // namespace Corvane
