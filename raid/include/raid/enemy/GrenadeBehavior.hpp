#pragma once
// A thrown grenade: a scripted ballistic arc from the thrower to the target's position under a growing
// warning sphere, then half a second of free physics, then the explosion that hurts the player and every
// living enemy within its radius. The arc is integrated per frame in scaled time, so a pause holds it.
#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Ref.hpp"
#include "framework/core/DuoTypes.hpp"
#include "framework/tween/Ease.hpp"

namespace engine {
class Renderer;
class Rigidbody;
}  // namespace engine

class GrenadeBehavior : public engine::Component {
public:
    static constexpr float FreeFallTime = 0.5f;
    static constexpr float DefaultAngle = 45.0f;
    static constexpr float DefaultGravity = 9.81f;

    enum class Phase { Idle, Flying, Falling, Exploded };

    // The speed, its parts and the flight time of a throw over `distance` at `angleDegrees` under
    // `gravity` (both valid: 0 < angle < 90, gravity > 0).
    struct Arc {
        float v = 0.0f, vx = 0.0f, vy = 0.0f, duration = 0.0f;
    };
    static Arc Ballistics(float distance, float angleDegrees, float gravity);

    void Awake() override;
    void Update() override;

    void Throw(engine::Vector3 startPosition, engine::Vector3 targetPosition, float damage);

    Phase CurrentPhase() const { return phase; }
    float Duration() const { return duration; }
    float Damage() const { return damage; }

    // Editor fields.
    float angle = DefaultAngle;  // degrees
    float gravity = DefaultGravity;
    Corvane::DuoVector3 angularVelocityDuo;  // degrees per second
    engine::Ref<engine::Renderer> sphereRenderer;
    float explosionRadius = 3.0f;
    engine::Color startColor{1.0f, 0.9f, 0.2f, 0.25f};
    engine::Color endColor{1.0f, 0.1f, 0.1f, 0.6f};
    Corvane::Ease::Type easing = Corvane::Ease::Type::Linear;

private:
    void Explode();

    engine::Vector3 angularVelocity{0.0f};
    engine::Ref<engine::Rigidbody> rb;
    int explosionParticleHash = 0;
    int explosionDecalParticleHash = 0;
    float duration = 0.0f;
    float damage = 0.0f;
    Phase phase = Phase::Idle;
    engine::Vector3 direction{0.0f};
    Arc arc;
    float t = 0.0f;
    float fallTime = 0.0f;
};
