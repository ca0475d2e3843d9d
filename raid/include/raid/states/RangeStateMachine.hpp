#pragma once
// The pistol enemy's machine: it flees when the target comes close, attacks in range and sight, and plays
// its start sound when it starts to follow.
#include "raid/states/AbstractStateMachine.hpp"

enum class RangeStates : int { Patrolling = 0, Following = 1, Attacking = 2, Fleeing = 3 };

class RangeStateMachine : public AbstractStateMachine<RangeStates> {
public:
    // Fills the states and their ways out.
    void Awake() override;
};
