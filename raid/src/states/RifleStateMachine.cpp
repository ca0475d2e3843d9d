/*
 * Sets the rifle enemy up with the shared shooter states, without a start sound; attacking from a
 * chase needs sight, but repeating an attack needs range alone.
 */
#include "raid/states/RifleStateMachine.hpp"

#include "EnemyTransitions.hpp"
#include "raid/enemy/RifleEnemyBehavior.hpp"
#include "raid/states/AimAndAttackState.hpp"

void RifleStateMachine::Awake() {
    using S = RifleStates;
    BaseEnemyBehavior* enemy = EnemyTransitions::Enemy<RifleEnemyBehavior>(this);
    if (!enemy) return;
    EnemyTransitions::ShooterTable<S> t{S::Patrolling, S::Following, S::Attacking, S::Attacking, S::Fleeing};
    t.startSound = false;
    t.sightOnRepeat = false;
    EnemyTransitions::FillShooter<AimAndAttackState>(*this, enemy, t);
}
