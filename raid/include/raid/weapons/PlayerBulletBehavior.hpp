#pragma once
// Base of every player bullet: a pooled object with a trigger collider that flies straight and damages
// the first living enemy it touches. Each physics step sweeps the step's path with a ray before moving,
// so a fast bullet never passes through a thin wall or an enemy. Solid colliders that are not on the
// Enemy layer are obstacles; triggers (detector spheres, pick-up volumes) and the character who fired
// are never in the way; dead enemies are flown through; an object is hit at most once per flight.
// A bullet hides HideTime seconds after it stops, and one that hits nothing expires after its disable
// time (or after kMaxFlightTime when it was given none).
#include <cstdint>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Routine.hpp"
#include "engine/physics/Collider.hpp"

class BaseEnemyBehavior;

class PlayerBulletBehavior : public engine::Component {
public:
    static constexpr float kMaxFlightTime = 10.0f;

    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;
    void OnTriggerEnter(engine::Collider* other) override;

    virtual void Init(float damage, float speed, BaseEnemyBehavior* currentTarget, float autoDisableTime,
                      bool autoDisableOnHit);
    // After the damage of a hit is applied.
    virtual void OnEnemyHitted(BaseEnemyBehavior* enemy) = 0;
    // Stops the flight: collider off, hidden after HideTime.
    virtual void OnObstacleHitted();

    float Damage() const { return damage; }
    float Speed() const { return speed; }
    BaseEnemyBehavior* CurrentTarget() const;
    bool IsFlying() const;

    // --- editor fields
    float HideTime = 0.05f;  // seconds between stopping and going back to the pool

protected:
    // The physics-step movement: the swept step forward while flying.
    virtual void Step();
    // Moves `distance` along the bullet's forward direction, meeting what lies on the way.
    void SweepForward(float distance);
    // The contact rule for `other` met at the bullet's position.
    void Meet(engine::Collider* other);
    void StopExpiry();
    void StartHide();

    float damage = 0.0f;
    float speed = 0.0f;
    bool autoDisableOnHit = true;
    engine::Ref<engine::Collider> _Collider;
    engine::Ref<BaseEnemyBehavior> currentTarget;

private:
    engine::Routine Expire(float seconds);
    engine::Routine Hide();
    uint32_t SweepMask() const;

    std::vector<uint64_t> metObjects;  // instance ids of the objects met this flight
    engine::RoutineHandle expiryRoutine;
    engine::RoutineHandle hideRoutine;
};
