#pragma once
// The suicide bomber's machine: aggro lights the fuse; in range and sight of a living player it attacks,
// and that attack is its end.
#include "raid/states/AbstractStateMachine.hpp"

enum class DemoStates : int { Patrolling = 0, Following = 1, Attacking = 2 };

class DemoStateMachine : public AbstractStateMachine<DemoStates> {
public:
    // Fills the states and their ways out.
    void Awake() override;
};
