#pragma once
// The boss sniper's machine: walk to the next patrol point, aim, shoot once, and on to the next point.
#include "raid/states/AbstractStateMachine.hpp"

class BossSniperBehavior;

enum class BossSniperStates : int { ChangingPosition = 0, Aiming = 1, Shooting = 2 };

class BossSniperStateMachine : public AbstractStateMachine<BossSniperStates> {
public:
    void Awake() override;

    BossSniperBehavior* enemy = nullptr;
    int shootCount = 0;  // shots fired at this position
};
