#pragma once
// The lava gun's shell: lobbed along an arc to a point near the target, it explodes on landing or on
// touching a living enemy in flight. The explosion hurts every living enemy within its radius once,
// with the damage range's second value at the centre falling to the first at the rim.
#include "engine/core/Math.hpp"
#include "framework/core/DuoTypes.hpp"
#include "framework/tween/TweenCase.hpp"
#include "raid/weapons/PlayerBulletBehavior.hpp"

namespace engine {
class ParticleSystem;
}
class CharacterBehaviour;

class LavaBulletBehavior : public PlayerBulletBehavior {
public:
    static constexpr const char* PARTICLE_HIT = "Lava Hit";
    static constexpr const char* PARTICLE_WALL_HIT = "Lava Wall Hit";
    static constexpr float kLandingScatter = 0.6f;

    void Update() override;
    void OnDisable() override;

    void Init(Corvane::DuoInt damage, float speed, BaseEnemyBehavior* currentTarget, float autoDisableTime,
              bool autoDisableOnHit, float shootingRadius, CharacterBehaviour* characterBehaviour,
              Corvane::DuoFloat bulletHeight, float explosionRadius);
    void OnEnemyHitted(BaseEnemyBehavior* enemy) override;
    // The wall ends the shell: it splashes there and explodes no more.
    void OnObstacleHitted() override;

    engine::Vector3 LandingPoint() const { return landingPoint; }
    float ArcHeight() const { return arcHeight; }

    engine::Ref<engine::ParticleSystem> trailParticleSystem;  // editor

protected:
    void Step() override {}  // the arc moves it

private:
    void Explode();
    void EndFlight();

    float explosionRadius = 0.0f;
    Corvane::DuoInt damageValue;
    engine::Ref<CharacterBehaviour> characterBehaviour;
    Corvane::TweenCasePtr movementTween;
    Corvane::TweenCasePtr soundCall;
    engine::Vector3 position{0.0f};
    engine::Vector3 prevPosition{0.0f};
    engine::Vector3 landingPoint{0.0f};
    float arcHeight = 0.0f;
};
