#pragma once
// The grenade thrower: its attack throws the held grenade (the elite one for an elite enemy) from the
// hand to where the target stands.
#include <string>

#include "raid/enemy/BaseEnemyBehavior.hpp"

class GrenaderEnemyBehavior : public BaseEnemyBehavior {
public:
    void Awake() override;
    void FixedUpdate() override;
    void Attack() override;
    void OnAnimatorCallback(EnemyCallbackType type) override;

    // Editor fields.
    std::string grenadePrefab;
    std::string eliteGrenadePrefab;
    engine::Ref<engine::Transform> grenadeStartPosition;
    engine::Ref<engine::GameObject> grenadeObject;  // the grenade held in the hand

protected:
    void OnAttackInterrupted() override;
};
