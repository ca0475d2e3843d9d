#pragma once
// Chases the target, re-pathing when it moves more than half a metre; walks instead of running while
// the enemy is slowed.
#include "raid/enemy/BaseEnemyBehavior.hpp"
#include "raid/states/StateBehavior.hpp"

class FollowingState : public StateBehavior<BaseEnemyBehavior> {
public:
    static constexpr float RepathDistance = 0.5f;

    using StateBehavior::StateBehavior;
    void OnStart() override;
    void OnUpdate() override;
    void OnEnd() override;

protected:
    // A new path when the target moved more than `distance` from where the enemy heads.
    void Repath(float distance);
    // Speed switching between walking and running and the movement parameter, shared with the melee chase.
    void UpdateSpeed();

    engine::Vector3 cachedTargetPos{0.0f};
    bool isSlowed = false;
};
