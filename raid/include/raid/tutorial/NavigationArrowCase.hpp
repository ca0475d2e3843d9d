#pragma once
// A ground arrow drawn by a model (its graphics child) that follows its object and turns toward the
// target; it pops in, shrinks away while the player is near the target and when disabled. The arrow
// controller makes line arrows only; this kind is built by hand.
#include "framework/tween/TweenCase.hpp"
#include "raid/tutorial/BaseNavigationArrowCase.hpp"

class NavigationArrowCase : public BaseNavigationArrowCase {
public:
    NavigationArrowCase(engine::GameObject* arrowObject, engine::Transform* parentTransform,
                        engine::Vector3 targetPosition);
    ~NavigationArrowCase() override;

    void LateUpdate() override;
    void DisableArrow() override;
    void PlayerEnteredZone() override;
    void PlayerLeavedZone() override;

private:
    void ScaleTo(float scale, float time, Corvane::Ease::Type easing, Corvane::SimpleCallback onComplete = {});

    engine::Ref<engine::Transform> graphicsTransform;
    Corvane::TweenCasePtr scaleTweenCase;
};
