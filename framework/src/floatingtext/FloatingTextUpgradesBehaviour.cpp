/*
 * Shows an upgrade text whose container grows from zero, moves to an offset and fades out, all at
 * once. LateUpdate can keep the whole object at a target while the container animates inside it.
 * Activate clears that link, so FixToTarget has to be called after Activate.
 */
#include "framework/floatingtext/FloatingTextUpgradesBehaviour.hpp"

#include "engine/core/GameObject.hpp"
#include "framework/tween/TransformTweenCases.hpp"
#include "framework/tween/UITweenCases.hpp"

namespace Corvane {

void FloatingTextUpgradesBehaviour::LateUpdate() {
    if (!fixToTarget) return;
    // If the target is gone, the text stays where it last was.
    if (engine::Transform* target = targetTransform.get()) transform()->SetPosition(target->position() + targetOffset);
}

void FloatingTextUpgradesBehaviour::Activate(const std::string& text, float scaleMultiplier, engine::Color) {
    SetText(floatingText.get(), text);
    fixToTarget = false;
    engine::Transform* container = containerTransform.get();
    if (auto* group = containerCanvasGroup.get()) {
        group->alpha = 1.0f;
        UITweenCases::DOFade(group, 0.0f, fadeTime)->SetEasing(fadeEasing);
    }
    if (!container) return;
    container->SetLocalScale(engine::Vector3(0.0f));
    TransformTweenCases::DOScale(container, scaleMultiplier, scaleTime)->SetCurveEasing(scaleAnimationCurve);
    // The move starts at the local origin, so offset is measured from the parent.
    container->SetLocalPosition(engine::Vector3(0.0f));
    engine::Ref<FloatingTextUpgradesBehaviour> self(this);
    // The end of the move disables the text, so time sets how long it shows, even if the fade or
    // scale takes longer.
    TransformTweenCases::DOLocalMove(container, offset, time)->SetEasing(easing)->OnComplete([self] {
        if (self) self->Disable();
    });
}

void FloatingTextUpgradesBehaviour::SetIconAndColor(engine::ui::Sprite* icon, engine::Color color) {
    if (auto* image = iconImage.get()) {
        image->sprite = icon;
        image->color = color;
    }
}

void FloatingTextUpgradesBehaviour::FixToTarget(engine::Transform* target, engine::Vector3 offsetFromTarget) {
    targetTransform = target;
    targetOffset = offsetFromTarget;
    fixToTarget = true;
}

}  // namespace Corvane
