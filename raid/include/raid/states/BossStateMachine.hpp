#pragma once
// The bomber boss's machine: Hidden until the player comes within EnterDistance, the entrance, then
// idle beyond its vision range, a kick at close range, bombs from the attack band, a chase otherwise.
#include "raid/states/AbstractStateMachine.hpp"

class BossBomberBehaviour;

enum class BossBomberStates : int { Hidden = 0, Entering = 1, Idle = 2, Chasing = 3, Shooting = 4, Hitting = 5 };

class BossStateMachine : public AbstractStateMachine<BossBomberStates> {
public:
    static constexpr float EnterDistance = 8.0f;

    // Fills the states and their ways out; the machine starts Hidden.
    void Awake() override;

    BossBomberBehaviour* enemy = nullptr;
};
