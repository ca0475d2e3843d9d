#pragma once
// The boss sniper's shot: it starts the attack and finishes when the attack does.
#include "raid/states/StateBehavior.hpp"

class BossSniperBehavior;

class BossSniperAttackState : public StateBehavior<BossSniperBehavior> {
public:
    using StateBehavior::StateBehavior;
    void OnStart() override;
    void OnEnd() override;

private:
    engine::ListenerId finished = 0;
};
