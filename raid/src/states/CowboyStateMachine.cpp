/*
 * Sets the cowboy up with the shared shooter states and no separate aiming state; a finished
 * attack can repeat on attack range alone, without sight of the target.
 */
#include "raid/states/CowboyStateMachine.hpp"

#include "EnemyTransitions.hpp"
#include "raid/enemy/CowboyEnemyBehavior.hpp"
#include "raid/states/AimAndAttackState.hpp"

void CowboyStateMachine::Awake() {
    using S = CowboyStates;
    BaseEnemyBehavior* enemy = EnemyTransitions::Enemy<CowboyEnemyBehavior>(this);
    if (!enemy) return;
    EnemyTransitions::ShooterTable<S> t{S::Patrolling, S::Following, S::Attacking, S::Attacking, S::Fleeing};
    t.sightOnRepeat = false;
    EnemyTransitions::FillShooter<AimAndAttackState>(*this, enemy, t);
}
