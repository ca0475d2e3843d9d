#pragma once
// A bomb of the bomber boss: it tumbles through its arc, lands, swells for `duration` seconds and goes
// off, hurting the player once when within `radius`.
#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "framework/tween/TweenCase.hpp"

class BossBomberBehaviour;

class BossBombBehaviour : public engine::Component {
public:
    static constexpr float TumbleRate = 50.0f;  // degrees per second while flying
    static constexpr float SwellScale = 2.0f;

    void Update() override;
    void OnDestroy() override;

    void Init(BossBomberBehaviour* bossEnemyBehaviour, float duration, float damage, float radius);
    // The bomb is down: the warning ring, the swell, then the explosion.
    void OnPlaced();

    bool IsPlaced() const { return isPlaced; }
    float Damage() const { return damage; }
    float Radius() const { return radius; }

private:
    void Explode();

    engine::Ref<BossBomberBehaviour> bossEnemyBehaviour;
    float duration = 1.0f;
    float damage = 0.0f;
    float radius = 1.0f;
    bool isPlaced = false;
    bool exploded = false;
    Corvane::TweenCasePtr swellCase;
};
