#pragma once
// Stands aiming at the target for the enemy's aim duration, then attacks once; finished when the attack
// (or, for a range enemy that reloads, the reload) reports its end.
#include "raid/enemy/BaseEnemyBehavior.hpp"
#include "raid/states/StateBehavior.hpp"

class RangeEnemyBehaviour;

class AimAndAttackState : public StateBehavior<BaseEnemyBehavior> {
public:
    static constexpr float TurnRate = 10.0f;  // interpolation factor per second

    explicit AimAndAttackState(BaseEnemyBehavior* target);
    void OnStart() override;
    void OnUpdate() override;
    void OnEnd() override;

    bool IsFinished() const { return isFinished; }
    bool HasAttacked() const { return hasAttacked; }
    // Sets the animator's "Aim".
    void SetAim(bool value);

private:
    engine::Event<>& FinishEvent() const;

    RangeEnemyBehaviour* rangeEnemy = nullptr;  // the same enemy, when it is a range enemy
    bool isFinished = false;
    float nextAttackTime = 0.0f;
    bool hasAttacked = false;
    engine::ListenerId finishListener = 0;
};
