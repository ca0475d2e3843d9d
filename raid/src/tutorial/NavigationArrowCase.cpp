/*
 * Keeps a guide arrow on a moving parent and turns it smoothly towards the target, showing and
 * hiding it by scaling its first child. Growing starts in the constructor, the zone callbacks
 * shrink and regrow the child, and DisableArrow shrinks it a last time, then deactivates the
 * object and sets isTargetReached. Each animated scale change goes through ScaleTo, which kills
 * the tween before it.
 */
#include "raid/tutorial/NavigationArrowCase.hpp"

#include "engine/core/Time.hpp"
#include "framework/tween/TransformTweenCases.hpp"
#include "raid/tutorial/DistanceToggle.hpp"

namespace {

constexpr float kTurnSpeed = 10.0f;  // share of the remaining turn per second

}  // namespace

NavigationArrowCase::NavigationArrowCase(engine::GameObject* arrowObject, engine::Transform* parent,
                                         engine::Vector3 target)
    : BaseNavigationArrowCase(arrowObject, parent, target) {
    engine::Transform* arrow = arrowTransform.get();
    if (!arrow) return;
    if (parent) arrow->SetPosition(parent->position());
    if (!arrow->children().empty()) graphicsTransform = arrow->children().front();
    // Zero scale first, so that the tween grows the arrow from nothing.
    if (engine::Transform* graphics = graphicsTransform.get()) graphics->SetLocalScale(engine::Vector3(0.0f));
    ScaleTo(1.0f, 0.4f, Corvane::Ease::Type::SineIn);
}

NavigationArrowCase::~NavigationArrowCase() {
    // The completion callback from DisableArrow captures this, so a running tween must not outlive
    // the case.
    if (scaleTweenCase) scaleTweenCase->Kill();
}

void NavigationArrowCase::ScaleTo(float scale, float time, Corvane::Ease::Type easing,
                                  Corvane::SimpleCallback onComplete) {
    if (scaleTweenCase) scaleTweenCase->Kill();
    engine::Transform* graphics = graphicsTransform.get();
    if (!graphics) {
        // An arrow without a child has nothing to scale; the callback still runs, so DisableArrow
        // completes at once.
        if (onComplete) onComplete();
        return;
    }
    scaleTweenCase = Corvane::TransformTweenCases::DOScale(graphics, scale, time)->SetEasing(easing);
    if (onComplete) scaleTweenCase->OnComplete(std::move(onComplete));
}

void NavigationArrowCase::LateUpdate() {
    engine::Transform* arrow = arrowTransform.get();
    engine::Transform* parent = parentTransform.get();
    if (!arrow || !parent) return;
    arrow->SetPosition(parent->position());
    const engine::Vector3 d = FlatDirectionFrom(arrow->position());
    if (d == engine::Vector3(0.0f)) return;
    // At a frame time of 0.02 s the arrow makes 0.2 of the remaining turn; from 0.1 s upwards the
    // clamp makes it the whole turn, never past it.
    const float blend = engine::math::Clamp01(kTurnSpeed * engine::Time::deltaTime());
    arrow->SetRotation(engine::math::Slerp(arrow->rotation(), engine::math::LookRotation(d), blend));
}

void NavigationArrowCase::DisableArrow() {
    isVisible = false;
    DistanceToggle::RemoveObject(this);
    engine::Ref<engine::Transform> arrow = arrowTransform;
    ScaleTo(0.0f, 0.4f, Corvane::Ease::Type::SineOut, [this, arrow] {
        if (engine::Transform* t = arrow.get()) t->gameObject()->SetActive(false);
        isTargetReached = true;
    });
}

void NavigationArrowCase::PlayerEnteredZone() { ScaleTo(0.0f, 0.3f, Corvane::Ease::Type::BackIn); }
void NavigationArrowCase::PlayerLeavedZone() { ScaleTo(1.0f, 0.3f, Corvane::Ease::Type::BackOut); }
