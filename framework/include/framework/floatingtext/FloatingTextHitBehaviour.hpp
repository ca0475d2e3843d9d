#pragma once
// The hit numbers over enemies and the player: the text starts tilted 18 degrees to a random side and
// enlarged, and after `delay` tilts back upright and shrinks to its normal scale, then disappears
// `disableDelay` after the tilt ends.
//
// Two kinds: the game's own (`FloatingTextHitBehaviour`) starts at `scale` squared, ignores the colour,
// keeps its cases in a collection that a new activation (and the destruction of the copy) kills, and
// raises no completion; the framework's (`FloatingTextHitBehavior`) starts at `startScale`, sets the
// colour and raises `OnAnimationCompleted` once it has disappeared.
#include <memory>

#include "framework/floatingtext/FloatingTextBaseBehavior.hpp"
#include "framework/tween/Ease.hpp"
#include "framework/tween/TweenCaseCollection.hpp"

namespace Corvane {

// What both hit kinds share: the timing of the tilt back and of the shrink.
class FloatingTextHitBase : public FloatingTextBaseBehavior {
public:
    // Editor fields.
    float delay = 0.0f;
    float disableDelay = 0.0f;
    float time = 0.3f;
    Ease::Type easing = Ease::Type::Linear;
    float scaleTime = 0.3f;
    Ease::Type scaleEasing = Ease::Type::Linear;

protected:
    // Starts tilted at `startScale`; `disappear` runs `disableDelay` after the tilt back has ended. Every
    // case joins `collection` when one is given.
    void PlayHit(engine::Vector3 startScale, SimpleCallback disappear,
                 const std::shared_ptr<TweenCaseCollection>& collection);
};

class FloatingTextHitBehaviour : public FloatingTextHitBase {
public:
    void OnDestroy() override;
    void Activate(const std::string& text, float scaleMultiplier, engine::Color color) override;

    // Editor field.
    float scale = 1.0f;

private:
    std::shared_ptr<TweenCaseCollection> tweenCaseCollection;
};

class FloatingTextHitBehavior : public FloatingTextHitBase {
public:
    void Activate(const std::string& text, float scaleMultiplier, engine::Color color) override;

    // Editor fields.
    engine::Ref<engine::ui::Text> floatingText;
    float startScale = 1.0f;
};

}  // namespace Corvane
