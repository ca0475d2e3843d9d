#pragma once
// The melee enemy's machine: aggro sends it into its chase-and-strike state for good.
#include "raid/states/AbstractStateMachine.hpp"

enum class MeleeStates : int { Patrolling = 0, Attacking = 1 };

class MeleeStateMachine : public AbstractStateMachine<MeleeStates> {
public:
    // Fills the states and their ways out.
    void Awake() override;
};
