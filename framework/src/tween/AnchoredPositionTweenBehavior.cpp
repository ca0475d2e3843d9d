/*
 * Lets a tween behaviour read, write and animate a rectangle's anchored position together with its
 * local z. Without a target, reading gives zero and writing does nothing.
 */
#include "framework/tween/AnchoredPositionTweenBehavior.hpp"

#include "AnchoredPosition3D.hpp"
#include "framework/tween/RectTransformTweenCases.hpp"

namespace Corvane {

using rect_detail::AnchoredPosition3DProperty;

engine::Vector3 AnchoredPositionTweenBehavior::TargetValue() {
    engine::ui::RectTransform* r = TargetComponent();
    return r ? AnchoredPosition3DProperty::Get(*r) : engine::Vector3(0.0f);
}
void AnchoredPositionTweenBehavior::SetTargetValue(const engine::Vector3& value) {
    if (engine::ui::RectTransform* r = TargetComponent()) AnchoredPosition3DProperty::Set(*r, value);
}
TweenCasePtr AnchoredPositionTweenBehavior::StartCase(const engine::Vector3& end, float time) {
    // The Vector3 end picks the overload that moves z as well.
    return RectTransformTweenCases::DOAnchoredPosition(TargetComponent(), end, time);
}

}  // namespace Corvane
