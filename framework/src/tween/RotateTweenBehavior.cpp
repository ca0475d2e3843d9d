#include "framework/tween/RotateTweenBehavior.hpp"

#include <cmath>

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
    engine::Transform* t = TargetComponent();
    if (!t) return TransformTweenCases::DORotate(t, end, time);
    // The case starts from the angles the transform reads back, which drop whole turns (360 reads as
    // 0): move the end by the same turns, or a run from 360 to 0 would not turn at all.
    const engine::Vector3 dropped = t->eulerAngles() - startValue;
    engine::Vector3 turns(0.0f);
    for (int i = 0; i < 3; ++i) {
        turns[i] = std::round(dropped[i] / 360.0f) * 360.0f;
        // Not whole turns: the reading is another triple for the same rotation; keep the end as it is.
        if (std::fabs(dropped[i] - turns[i]) > 0.01f) return TransformTweenCases::DORotate(t, end, time);
    }
    return TransformTweenCases::DORotate(t, end + turns, time);
}

}  // namespace Corvane
