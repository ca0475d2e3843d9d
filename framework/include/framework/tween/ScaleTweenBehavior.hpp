/*
 * Ties the generic TweenBehavior to a transform's scale: one override reads the vector, one writes
 * it, one starts the timed case.
 */
#pragma once
#include "engine/core/Transform.hpp"
#include "framework/tween/TweenBehavior.hpp"

namespace Corvane {

// Loops the local scale.
class ScaleTweenBehavior : public TweenBehavior<engine::Transform, engine::Vector3> {
protected:
    engine::Vector3 TargetValue() override;
    void SetTargetValue(const engine::Vector3& value) override;
    TweenCasePtr StartCase(const engine::Vector3& end, float time) override;
};

}  // namespace Corvane
