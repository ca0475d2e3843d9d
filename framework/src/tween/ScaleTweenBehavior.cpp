/*
 * Lets a tween behaviour read, write and animate its target's local scale; without a target the
 * read gives (1, 1, 1), the write does nothing and DOScale is handed null.
 */
#include "framework/tween/ScaleTweenBehavior.hpp"

#include "framework/tween/TransformTweenCases.hpp"

namespace Corvane {

engine::Vector3 ScaleTweenBehavior::TargetValue() {
    engine::Transform* t = TargetComponent();
    return t ? t->localScale() : engine::Vector3(1.0f);
}
void ScaleTweenBehavior::SetTargetValue(const engine::Vector3& value) {
    if (engine::Transform* t = TargetComponent()) t->SetLocalScale(value);
}
TweenCasePtr ScaleTweenBehavior::StartCase(const engine::Vector3& end, float time) {
    return TransformTweenCases::DOScale(TargetComponent(), end, time);
}

}  // namespace Corvane
