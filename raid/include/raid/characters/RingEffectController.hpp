#pragma once
// A small pooled effect: a ring on the ground that grows to a size while running through a colour
// gradient, then goes back to its pool (the level exit opening plays it). One controller per scene.
#include <memory>

#include "engine/core/Component.hpp"
#include "engine/core/Gradient.hpp"
#include "engine/core/Templates.hpp"
#include "framework/pool/Pool.hpp"
#include "framework/tween/Ease.hpp"
#include "framework/tween/TweenCase.hpp"

class RingEffectController final : public engine::Component {
public:
    void Awake() override;
    void OnDestroy() override;

    // The controller of the current scene, or null.
    static RingEffectController* ringEffectController();

    // A ring at `position` grown from nothing to `targetSize` over `duration` seconds, coloured by the
    // default gradient or `gradient`. Null (logged) when the scene has no controller.
    static Corvane::TweenCasePtr SpawnEffect(engine::Vector3 position, float targetSize, float duration,
                                             Corvane::Ease::Type easing);
    static Corvane::TweenCasePtr SpawnEffect(engine::Vector3 position, float targetSize, float duration,
                                             Corvane::Ease::Type easing, const engine::Gradient& gradient);

    // Editor fields.
    engine::ObjectTemplate ringEffectPrefab;  // an object with a mesh renderer
    engine::Gradient defaultGradient;

private:
    std::unique_ptr<Corvane::Pool> ringEffectPool;
};
