/*
 * Drives a "+N" label that fades in while sliding between two anchored positions, then flies to a
 * target while shrinking and fading out. Init must come first: it finds the components, starts the
 * tweens and sets the isAlive flag under which Update animates the scale.
 */
#include "raid/ui/widgets/FlyingTextBehavior.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Time.hpp"
#include "framework/tween/RectTransformTweenCases.hpp"
#include "framework/tween/TransformTweenCases.hpp"
#include "framework/tween/UITweenCases.hpp"

void FlyingTextBehavior::Update() {
    if (!isAlive) return;
    // Not clamped: after maxDuration t exceeds 1 and the curve decides the scale. With scales 0.5
    // to 1.5, a curve value of 0.5 gives 1.0.
    const float t = (engine::Time::time() - startTime) / maxDuration;
    const float scale = minScale + (maxScale - minScale) * scaleAnimationCurve.Evaluate(t);
    transform()->SetLocalScale(engine::Vector3(scale));
}

void FlyingTextBehavior::Init(engine::Transform* parent, engine::Vector2 from, engine::Vector2 to, int value) {
    rectTransform = engine::ui::RectOf(gameObject());
    canvasGroup = gameObject()->GetOrAddComponent<engine::ui::CanvasGroup>();
    transform()->SetParent(parent, false);
    UpdateText(value);
    canvasGroup->alpha = 0.0f;
    Corvane::UITweenCases::DOFade(canvasGroup.get(), 1.0f, maxValue);
    if (engine::ui::RectTransform* rect = rectTransform.get()) {
        rect->SetAnchoredPosition(from);
        Corvane::RectTransformTweenCases::DOAnchoredPosition(rect, to, minAnimSpeed)->SetEasing(quadIn);
    }
    startTime = engine::Time::time();
    isAlive = true;
}

void FlyingTextBehavior::UpdateText(int value) {
    amount = value;
    if (engine::ui::Text* label = text.get()) label->SetText("+" + std::to_string(value));
}

void FlyingTextBehavior::Fly(engine::Vector3 target) {
    // Stops Update first, which would otherwise overwrite the scale that the DOScale below is
    // tweening.
    isAlive = false;
    Corvane::TransformTweenCases::DOMove(transform(), target, maxAnimSpeed)->SetEasing(quadIn);
    Corvane::TransformTweenCases::DOScale(transform(), minValue, maxAnimSpeed)->SetEasing(quadIn);
    if (engine::ui::CanvasGroup* group = canvasGroup.get())
        Corvane::UITweenCases::DOFade(group, 0.0f, maxAnimSpeed)->SetEasing(quadIn);
}
