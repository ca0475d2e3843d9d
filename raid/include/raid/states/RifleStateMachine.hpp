#pragma once
// The rifle enemy's machine: as the pistol's but silent, and it attacks again without looking for a
// clear line.
#include "raid/states/AbstractStateMachine.hpp"

enum class RifleStates : int { Patrolling = 0, Following = 1, Attacking = 2, Fleeing = 3 };

class RifleStateMachine : public AbstractStateMachine<RifleStates> {
public:
    // Fills the states and their ways out.
    void Awake() override;
};
