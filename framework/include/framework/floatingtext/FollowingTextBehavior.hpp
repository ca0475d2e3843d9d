#pragma once
// A text that grows in and then sits over a followed object (its position plus an offset) every frame
// after the updates, for as long as that object lives. Not pooled by the controller.
#include "engine/core/AnimationCurve.hpp"
#include "engine/core/Component.hpp"
#include "engine/ui/Text.hpp"
#include "framework/tween/TweenCase.hpp"

namespace Corvane {

class FollowingTextBehavior : public engine::Component {
public:
    void Awake() override;
    void LateUpdate() override;

    void Activate(engine::Transform* followTransform, engine::Vector3 followOffset);
    // Forgets the followed object.
    void Unload();

    // Editor fields.
    engine::Ref<engine::ui::Text> floatingText;
    float scaleTime = 0.2f;
    engine::AnimationCurve scaleAnimationCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);

    engine::Transform* FollowTransform() const { return followTransform.get(); }

private:
    engine::Vector3 defaultScale{1.0f};
    engine::Ref<engine::Transform> followTransform;
    engine::Vector3 followOffset{0.0f};
    TweenCasePtr scaleTween;
};

}  // namespace Corvane
