#pragma once
// The sniper's machine: it aims with its laser before each shot; silent.
#include "raid/states/AbstractStateMachine.hpp"

enum class SniperStates : int { Patrolling = 0, Following = 1, Attacking = 2, Aiming = 3, Fleeing = 4 };

class SniperStateMachine : public AbstractStateMachine<SniperStates> {
public:
    // Fills the states and their ways out.
    void Awake() override;
};
