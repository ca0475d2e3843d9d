#pragma once
// The cowboy's machine: the pistol's patrol, chase and flight, the rifle's attack repeat.
#include "raid/states/AbstractStateMachine.hpp"

enum class CowboyStates : int { Patrolling = 0, Following = 1, Attacking = 2, Fleeing = 3 };

class CowboyStateMachine : public AbstractStateMachine<CowboyStates> {
public:
    // Fills the states and their ways out.
    void Awake() override;
};
