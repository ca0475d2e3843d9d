/*
 * Extends the shared shooter states with an aiming state. The table names Aiming as the way into
 * an attack and Attacking as the attack itself, so a repeated attack aims again too.
 */
#include "raid/states/SniperStateMachine.hpp"

#include "EnemyTransitions.hpp"
#include "raid/enemy/SniperEnemyBehavior.hpp"
#include "raid/states/AimAndAttackState.hpp"
#include "raid/states/SniperAimState.hpp"

void SniperStateMachine::Awake() {
    using S = SniperStates;
    SniperEnemyBehavior* enemy = EnemyTransitions::Enemy<SniperEnemyBehavior>(this);
    if (!enemy) return;
    // Every way to the attack goes through the laser aim first.
    EnemyTransitions::ShooterTable<S> t{S::Patrolling, S::Following, S::Aiming, S::Attacking, S::Fleeing};
    t.startSound = false;
    t.sightOnRepeat = false;
    EnemyTransitions::FillShooter<AimAndAttackState>(*this, enemy, t);
    // FillShooter adds only the four shared states, so the one its transitions enter to attack has
    // to be added here.
    AddState(S::Aiming, std::make_unique<SniperAimState>(enemy),
             {StateTransition<S>(
                 [](S& next) {
                     next = S::Attacking;
                     return true;
                 },
                 StateTransitionType::OnFinish)});
}
