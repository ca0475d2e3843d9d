#pragma once
// A ground arrow drawn by a line renderer from its object's position toward the target, as long as the
// distance was when it was made, less 2. It fades in to 0.5 alpha, out while the player is near the
// target, and out for good when disabled (then it hides its object and leaves the arrow list).
#include <memory>

#include "engine/render/LineRenderer.hpp"
#include "engine/render/MaterialPropertyBlock.hpp"
#include "framework/tween/TweenCase.hpp"
#include "raid/tutorial/BaseNavigationArrowCase.hpp"

class LineNavigationArrowCase : public BaseNavigationArrowCase {
public:
    static int MATERIAL_ALPHA_HASH();

    LineNavigationArrowCase(engine::GameObject* arrowObject, engine::Transform* parentTransform,
                            engine::Vector3 targetPosition);
    ~LineNavigationArrowCase() override;

    void LateUpdate() override;
    void DisableArrow() override;
    void PlayerEnteredZone() override;
    void PlayerLeavedZone() override;

    engine::LineRenderer* LineRenderer() const { return arrowLineRenderer.get(); }
    // The "_Alpha" the line is drawn with now.
    float Alpha() const;

private:
    void FadeTo(float alpha, Corvane::SimpleCallback onComplete = {});

    engine::Ref<engine::LineRenderer> arrowLineRenderer;
    engine::MaterialPropertyBlock arrowPropertyBlock;
    Corvane::TweenCasePtr fadeTweenCase;
    engine::Vector3 linePositions[2]{engine::Vector3(0.0f), engine::Vector3(0.0f)};
};
