#pragma once
// Rising texts: grow in from nothing and drift by `offset`, then disappear.
//
// `FloatingTextBehavior` (the framework's) sets text and colour, grows on a curve and raises
// `OnAnimationCompleted` on arrival; `FloatingTextFollowBehaviour` sets only the text, grows with an
// easing and raises nothing.
#include "engine/core/AnimationCurve.hpp"
#include "framework/floatingtext/FloatingTextBaseBehavior.hpp"
#include "framework/tween/Ease.hpp"
#include "framework/tween/TweenCase.hpp"

namespace Corvane {

class FloatingTextBehavior : public FloatingTextBaseBehavior {
public:
    void Activate(const std::string& text, float scaleMultiplier, engine::Color color) override;

    // A callback when the move reaches `time` (of its duration) in the current activation.
    void AddOnTimeReached(float time, SimpleCallback callback);
    void SetText(const std::string& text);
    // Kills both tweens.
    void Reset();

    // Editor fields.
    engine::Vector3 offset{0.0f, 1.0f, 0.0f};
    float time = 1.0f;
    Ease::Type easing = Ease::Type::Linear;
    float scaleTime = 0.2f;
    engine::AnimationCurve scaleAnimationCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);

private:
    TweenCasePtr scaleTween;
    TweenCasePtr moveTween;
};

class FloatingTextFollowBehaviour : public FloatingTextBaseBehavior {
public:
    void Activate(const std::string& text, float scaleMultiplier, engine::Color color) override;

    // Editor fields.
    engine::Ref<engine::ui::Text> floatingText;
    engine::Vector3 offset{0.0f, 1.0f, 0.0f};
    float time = 1.0f;
    Ease::Type easing = Ease::Type::Linear;
    float scaleTime = 0.2f;
    Ease::Type scaleEasing = Ease::Type::Linear;
};

}  // namespace Corvane
