#pragma once
// The straight bullet of the ranged enemies: it flies forward each physics step, hurts the player it
// meets and stops at obstacles; it passes through everything else. It hits at most once, is swept over
// each step's path so it never passes through a thin wall or the player, and expires by distance (unless
// unlimited) and after MaxLifetime seconds of flight in any case.
#include <cstdint>
#include <string>

#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"

namespace engine {
class Collider;
}

class EnemyBulletBehavior : public engine::Component {
public:
    static constexpr float Unlimited = -1.0f;
    static constexpr float MaxLifetime = 20.0f;  // scaled seconds

    // An instance of the bullet template `prefab` at `position` flying along `forward` (flattened and
    // normalised; zero when too short), initialised; null when the template is missing or has no bullet.
    static EnemyBulletBehavior* Spawn(const std::string& prefab, engine::Vector3 position, engine::Vector3 forward,
                                      float damage, float speed, float selfDestroyDistance);

    void FixedUpdate() override;
    void OnTriggerEnter(engine::Collider* other) override;

    // Stores the values and activates the bullet; a speed at or below 0 is refused (logged) and the bullet
    // goes at once.
    virtual void Init(float damage, float speed, float selfDestroyDistance);

    float Damage() const { return damage; }
    float Speed() const { return speed; }
    float SelfDestroyDistance() const { return selfDestroyDistance; }
    float DistanceTraveled() const { return distanceTraveled; }
    bool IsSpent() const { return spent; }

protected:
    // One physics step of flight over `step` metres.
    virtual void Move(float step);
    // What the bullet does to a collider it meets; true when the bullet is done.
    virtual bool OnHit(engine::Collider* other);
    // Sweeps `distance` ahead along `direction` and handles the first collider that counts; true when
    // the bullet is done.
    bool Sweep(engine::Vector3 direction, float distance);
    // Hurts the player behind `other`, when it is one; the hit particle when the damage was applied.
    bool HitPlayer(engine::Collider* other);
    void Finish();

    float damage = 0.0f;
    float speed = 0.0f;
    float selfDestroyDistance = Unlimited;
    float distanceTraveled = 0.0f;
    float flightTime = 0.0f;
    bool spent = false;
};
