#pragma once
// The shotgunner's machine: it never flees; it closes in and fires in range and sight.
#include "raid/states/AbstractStateMachine.hpp"

enum class ShotgunnerStates : int { Patrolling = 0, Following = 1, Attacking = 2 };

class ShotgunnerStateMachine : public AbstractStateMachine<ShotgunnerStates> {
public:
    // Fills the states and their ways out.
    void Awake() override;
};
