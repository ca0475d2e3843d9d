#pragma once
// Walks the enemy's patrol points in a loop with an idle pause at each; with one point it walks there
// and stays, with none it stands.
#include "framework/tween/TweenCase.hpp"
#include "raid/enemy/BaseEnemyBehavior.hpp"
#include "raid/states/StateBehavior.hpp"

class PatrollingState : public StateBehavior<BaseEnemyBehavior> {
public:
    static constexpr float ArrivalDistance = 1.0f;

    using StateBehavior::StateBehavior;
    void OnStart() override;
    void OnUpdate() override;
    void OnEnd() override;

    // The first patrol point, or the zero vector without points.
    engine::Vector3 FirstPoint() const;
    bool IsStationary() const { return isStationary; }
    int PointId() const { return pointId; }

private:
    void GoToPoint();

    bool isStationary = false;
    int pointId = 0;
    Corvane::TweenCasePtr idleCase;
};
