#pragma once
// The boss sniper walks to its next patrol point (point 1 first, point 0 last) and finishes there, once
// the player is alive. Without patrol points it stays where it is.
#include "raid/states/StateBehavior.hpp"

class BossSniperBehavior;

class BossSniperChangingPositionState : public StateBehavior<BossSniperBehavior> {
public:
    static constexpr float ArriveDistance = 1.0f;

    using StateBehavior::StateBehavior;
    void OnStart() override;
    void OnUpdate() override;
    void OnEnd() override;

    int PositionId() const { return positionId; }
    engine::Vector3 NextPosition() const { return nextPosition; }

private:
    int positionId = 0;
    engine::Vector3 nextPosition{0.0f};
};
