#pragma once
// The bat-wielding melee enemy: it strikes when the target is in reach (the strike's Hit event hurts the
// player if still within `hitRadius`), slows down for a moment after each swing, and flinches when hit.
#include "framework/core/DuoTypes.hpp"
#include "raid/enemy/BaseEnemyBehavior.hpp"

class MeleeEnemyBehaviour : public BaseEnemyBehavior {
public:
    void FixedUpdate() override;
    void TakeDamage(float damage, engine::Vector3 projectilePosition, engine::Vector3 projectileDirection) override;
    void OnDeath() override;
    void Attack() override;
    void OnAnimatorCallback(EnemyCallbackType type) override;

    bool IsHitting() const { return isHitting; }
    bool IsSlowRunning() const { return isSlowRunning; }

    // Editor fields.
    float hitRadius = 1.8f;
    Corvane::DuoFloat slowDownDuration{0.6f, 1.0f};
    float slowDownSpeedMult = 0.5f;
    engine::Ref<engine::Transform> hitParticlePosition;

protected:
    void OnAttackInterrupted() override;

private:
    void StopSlowDown();

    float slowRunningTimer = 0.0f;
    bool isHitting = false;
    bool isSlowRunning = false;
};
