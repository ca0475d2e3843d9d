/*
 * Runs the melee enemy in two states: patrol until the target is in vision range or damage is
 * taken, then a combined chase and strike. The start sound plays on that one switch, whatever the
 * distance.
 */
#include "raid/states/MeleeStateMachine.hpp"

#include "EnemyTransitions.hpp"
#include "raid/enemy/MeleeEnemyBehaviour.hpp"
#include "raid/states/MeleeFollowAttackState.hpp"
#include "raid/states/PatrollingState.hpp"

void MeleeStateMachine::Awake() {
    using namespace EnemyTransitions;
    using S = MeleeStates;
    BaseEnemyBehavior* enemy = Enemy<MeleeEnemyBehaviour>(this);
    if (!enemy) return;
    AddState(S::Patrolling, std::make_unique<PatrollingState>(enemy), {StateTransition<S>([enemy](S& next) {
                 if (!Aggro(enemy)) return false;
                 next = S::Attacking;
                 enemy->PlayStartAudio();
                 return true;
             })});
    // Once aggroed it chases and strikes for good.
    AddState(S::Attacking, std::make_unique<MeleeFollowAttackState>(enemy), {});
}
