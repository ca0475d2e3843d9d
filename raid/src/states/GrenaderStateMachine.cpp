/*
 * Sets the grenader up with the shared shooter states, but sight plays no part once it chases:
 * range and a living player are enough to start or repeat an attack.
 */
#include "raid/states/GrenaderStateMachine.hpp"

#include "EnemyTransitions.hpp"
#include "raid/enemy/GrenaderEnemyBehavior.hpp"
#include "raid/states/AttackingState.hpp"

void GrenaderStateMachine::Awake() {
    using S = GrenaderStates;
    BaseEnemyBehavior* enemy = EnemyTransitions::Enemy<GrenaderEnemyBehavior>(this);
    if (!enemy) return;
    EnemyTransitions::ShooterTable<S> t{S::Patrolling, S::Following, S::Attacking, S::Attacking, S::Fleeing};
    t.sightToAttack = false;
    t.sightOnRepeat = false;
    EnemyTransitions::FillShooter<AttackingState>(*this, enemy, t);
}
