#pragma once
// A reward text with an icon ("+amount") that fades in under its parent, grows while it waits, then flies
// to a target, shrinking and fading out.
#include "engine/core/AnimationCurve.hpp"
#include "engine/core/Component.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "framework/tween/Ease.hpp"

class FlyingTextBehavior : public engine::Component {
public:
    static constexpr float minScale = 1.0f;
    static constexpr float maxScale = 1.5f;
    static constexpr float maxDuration = 10.0f;   // seconds of waiting over which it grows to maxScale
    static constexpr float minValue = 0.1f;       // the scale it shrinks to in flight
    static constexpr float maxValue = 0.2f;       // seconds of the fade-in
    static constexpr float minAnimSpeed = 0.6f;   // seconds it takes to move into place
    static constexpr float maxAnimSpeed = 0.75f;  // seconds of the flight
    static constexpr Corvane::Ease::Type quadIn = Corvane::Ease::Type::QuadIn;

    // While alive: the scale follows the curve over elapsed / maxDuration.
    void Update() override;

    // Placed under `parent`, it fades in and moves from `from` to `to` (anchored positions); alive.
    void Init(engine::Transform* parent, engine::Vector2 from, engine::Vector2 to, int amount);
    void UpdateText(int amount);
    // To `target` (world), shrinking and fading out; dead from now on.
    void Fly(engine::Vector3 target);

    bool IsAlive() const { return isAlive; }
    int Amount() const { return amount; }

    // Editor fields.
    engine::Ref<engine::ui::Text> text;
    engine::Ref<engine::ui::Image> image;
    engine::AnimationCurve scaleAnimationCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    int Order = 0;

private:
    engine::Ref<engine::ui::RectTransform> rectTransform;
    engine::Ref<engine::ui::CanvasGroup> canvasGroup;
    int amount = 0;
    float startTime = 0.0f;
    bool isAlive = false;
};
