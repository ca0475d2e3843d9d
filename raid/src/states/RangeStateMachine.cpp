/*
 * Sets the range enemy up with the shared shooter states at their defaults: a start sound, and
 * sight needed both to attack from a chase and to repeat.
 */
#include "raid/states/RangeStateMachine.hpp"

#include "EnemyTransitions.hpp"
#include "raid/enemy/RangeEnemyBehaviour.hpp"
#include "raid/states/AimAndAttackState.hpp"

void RangeStateMachine::Awake() {
    using S = RangeStates;
    BaseEnemyBehavior* enemy = EnemyTransitions::Enemy<RangeEnemyBehaviour>(this);
    if (!enemy) return;
    EnemyTransitions::ShooterTable<S> t{S::Patrolling, S::Following, S::Attacking, S::Attacking, S::Fleeing};
    EnemyTransitions::FillShooter<AimAndAttackState>(*this, enemy, t);
}
