#pragma once
// The melee enemy's chase: it follows the target closely and strikes whenever the target is in reach
// and no strike is running.
#include "raid/states/FollowingState.hpp"

class MeleeFollowAttackState : public FollowingState {
public:
    static constexpr float MeleeRepathDistance = 0.1f;

    using FollowingState::FollowingState;
    void OnStart() override;
    void OnUpdate() override;
    void OnEnd() override;

    bool IsStriking() const { return isAttacking; }

private:
    void OnStrikeFinished();

    bool isAttacking = false;
    engine::ListenerId finishListener = 0;
};
