/*
 * Drives the demo enemy one way, from patrol through an optional chase to a final attack. The fuse
 * is lit on leaving the patrol, whichever state follows, and no transition leads back.
 */
#include "raid/states/DemoStateMachine.hpp"

#include "EnemyTransitions.hpp"
#include "raid/enemy/DemoEnemyBehavior.hpp"
#include "raid/states/AttackingState.hpp"
#include "raid/states/FollowingState.hpp"
#include "raid/states/PatrollingState.hpp"

void DemoStateMachine::Awake() {
    using namespace EnemyTransitions;
    using S = DemoStates;
    DemoEnemyBehavior* enemy = Enemy<DemoEnemyBehavior>(this);
    if (!enemy) return;
    AddState(S::Patrolling, std::make_unique<PatrollingState>(enemy), {StateTransition<S>([enemy](S& next) {
                 if (!Aggro(enemy)) return false;
                 enemy->LightUpFuse();
                 // Range alone counts here, unlike in the chase below, so an enemy roused at close
                 // quarters attacks even without sight of its target.
                 if (enemy->IsTargetInAttackRange()) {
                     next = S::Attacking;
                 } else {
                     next = S::Following;
                     enemy->PlayStartAudio();
                 }
                 return true;
             })});
    AddState(S::Following, std::make_unique<FollowingState>(enemy), {StateTransition<S>([enemy](S& next) {
                 // Failing any of the three keeps the chase going, so a dead player is still
                 // followed but not attacked.
                 if (!enemy->IsTargetInAttackRange() || !enemy->IsTargetInSight() || !PlayerAlive()) return false;
                 next = S::Attacking;
                 return true;
             })});
    // The explosion at the attack's end kills the bomber: nothing leads on.
    AddState(S::Attacking, std::make_unique<AttackingState>(enemy), {});
}
