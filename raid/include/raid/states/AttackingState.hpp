#pragma once
// Starts the enemy's attack and faces the target until the attack reports that it finished.
#include "raid/enemy/BaseEnemyBehavior.hpp"
#include "raid/states/StateBehavior.hpp"

class AttackingState : public StateBehavior<BaseEnemyBehavior> {
public:
    using StateBehavior::StateBehavior;
    void OnStart() override;
    void OnUpdate() override;
    void OnEnd() override;

    bool IsFinished() const { return isFinished; }

private:
    bool isFinished = false;
    engine::ListenerId finishListener = 0;
};
