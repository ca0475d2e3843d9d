#pragma once
// The bomber boss's states. Hidden has no actions; the others call the boss's own actions, and the
// kick and the bomb attack last the boss's `hitCooldown` (they do not end while the player is dead).
#include "raid/states/StateBehavior.hpp"

class BossBomberBehaviour;

class BossState : public StateBehavior<BossBomberBehaviour> {
public:
    explicit BossState(BossBomberBehaviour* bossBehaviour) : StateBehavior(bossBehaviour), boss(bossBehaviour) {}

protected:
    BossBomberBehaviour* const boss;
};

class EnteringState : public BossState {
public:
    using BossState::BossState;
    void OnStart() override;
    void OnEnd() override;

private:
    engine::ListenerId entered = 0;
};

class IdleState : public BossState {
public:
    using BossState::BossState;
    void OnStart() override;
};

class ChasingState : public BossState {
public:
    using BossState::BossState;
    void OnStart() override;
};

// The kick.
class KikkingState : public BossState {
public:
    using BossState::BossState;
    void OnStart() override;
    void OnUpdate() override;

private:
    float kickEndTime = 0.0f;
};

// The bomb attack.
class ShootingState : public BossState {
public:
    using BossState::BossState;
    void OnStart() override;
    void OnUpdate() override;

private:
    float shootingEndTime = 0.0f;
};
