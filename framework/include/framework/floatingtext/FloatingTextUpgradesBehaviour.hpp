#pragma once
// Upgrade texts: an icon and a text in a container that pops in, fades out and rises by `offset` (in its
// parent's space), then disappears. It can be pinned to a moving target, placed at the target's position
// plus an offset after every frame's updates.
#include "engine/core/AnimationCurve.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"
#include "framework/floatingtext/FloatingTextBaseBehavior.hpp"
#include "framework/tween/Ease.hpp"

namespace Corvane {

class FloatingTextUpgradesBehaviour : public FloatingTextBaseBehavior {
public:
    void LateUpdate() override;
    void Activate(const std::string& text, float scaleMultiplier, engine::Color color) override;

    void SetIconAndColor(engine::ui::Sprite* icon, engine::Color color);
    void FixToTarget(engine::Transform* target, engine::Vector3 offset);

    // Editor fields.
    engine::Ref<engine::Transform> containerTransform;
    engine::Ref<engine::ui::CanvasGroup> containerCanvasGroup;
    engine::Ref<engine::ui::Image> iconImage;
    engine::Ref<engine::ui::Text> floatingText;
    engine::Vector3 offset{0.0f, 1.0f, 0.0f};
    float time = 1.0f;
    Ease::Type easing = Ease::Type::Linear;
    float scaleTime = 0.2f;
    engine::AnimationCurve scaleAnimationCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    float fadeTime = 1.0f;
    Ease::Type fadeEasing = Ease::Type::Linear;

private:
    engine::Ref<engine::Transform> targetTransform;
    engine::Vector3 targetOffset{0.0f};
    bool fixToTarget = false;
};

// The framework's copy of the same kind.
using FloatingTextUpgradesBehavior = FloatingTextUpgradesBehaviour;

}  // namespace Corvane
