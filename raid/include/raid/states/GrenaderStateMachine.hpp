#pragma once
// The grenade thrower's machine: it throws without a clear line (grenades fly over cover) while the
// player lives.
#include "raid/states/AbstractStateMachine.hpp"

enum class GrenaderStates : int { Patrolling = 0, Following = 1, Attacking = 2, Fleeing = 3 };

class GrenaderStateMachine : public AbstractStateMachine<GrenaderStates> {
public:
    // Fills the states and their ways out.
    void Awake() override;
};
