#pragma once
#include "engine/ui/RectTransform.hpp"
#include "framework/tween/TweenBehavior.hpp"

namespace Corvane {

// Loops a UI rectangle's anchored position (with its local z).
class AnchoredPositionTweenBehavior : public TweenBehavior<engine::ui::RectTransform, engine::Vector3> {
protected:
    engine::Vector3 TargetValue() override;
    void SetTargetValue(const engine::Vector3& value) override;
    TweenCasePtr StartCase(const engine::Vector3& end, float time) override;
};

}  // namespace Corvane
