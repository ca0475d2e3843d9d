#include "framework/tween/RotateTweenBehavior.hpp"

#include "framework/tween/TransformTweenCases.hpp"

namespace Corvane {

engine::Vector3 RotateTweenBehavior::TargetValue() {
    engine::Transform* t = TargetComponent();
    return t ? t->eulerAngles() : engine::Vector3(0.0f);
}
void RotateTweenBehavior::SetTargetValue(const engine::Vector3& value) {
    if (engine::Transform* t = TargetComponent()) t->SetEulerAngles(value);
}
TweenCasePtr RotateTweenBehavior::StartCase(const engine::Vector3& end, float time) {
    return TransformTweenCases::DORotate(TargetComponent(), end, time);
}

}  // namespace Corvane
