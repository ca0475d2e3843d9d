/*
 * Keeps a text at a followed transform plus an offset, and pops it up from zero to the scale it
 * had in Awake.
 */
#include "framework/floatingtext/FollowingTextBehavior.hpp"

#include "framework/tween/TransformTweenCases.hpp"

namespace Corvane {

void FollowingTextBehavior::Awake() { defaultScale = transform()->localScale(); }

void FollowingTextBehavior::LateUpdate() {
    if (engine::Transform* followed = followTransform.get())
        transform()->SetPosition(followed->position() + followOffset);
}

void FollowingTextBehavior::Activate(engine::Transform* follow, engine::Vector3 offset) {
    followTransform = follow;
    followOffset = offset;
    // Two scale tweens at once would both write the same scale.
    if (scaleTween) scaleTween->Kill();
    transform()->SetLocalScale(engine::Vector3(0.0f));
    scaleTween =
        TransformTweenCases::DOScale(transform(), defaultScale, scaleTime)->SetCurveEasing(scaleAnimationCurve);
    // Places the text now, without waiting for the next LateUpdate at its old position.
    LateUpdate();
}

void FollowingTextBehavior::Unload() { followTransform.reset(); }

}  // namespace Corvane
