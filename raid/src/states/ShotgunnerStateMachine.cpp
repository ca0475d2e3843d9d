/*
 * Drives the shotgunner through patrol, chase and attack, with no fleeing state. One test, range
 * plus sight, chooses between attack and chase in all the transitions, so a target out of sight is
 * followed. The attack is left or repeated only once it has finished and the player lives.
 */
#include "raid/states/ShotgunnerStateMachine.hpp"

#include "EnemyTransitions.hpp"
#include "raid/enemy/ShotgunerEnemyBehavior.hpp"
#include "raid/states/AimAndAttackState.hpp"
#include "raid/states/FollowingState.hpp"
#include "raid/states/PatrollingState.hpp"

void ShotgunnerStateMachine::Awake() {
    using namespace EnemyTransitions;
    using S = ShotgunnerStates;
    BaseEnemyBehavior* enemy = Enemy<ShotgunerEnemyBehavior>(this);
    if (!enemy) return;
    // Holds the enemy pointer by value, so the copies in the transitions do not refer to Awake's
    // locals.
    auto inReach = [enemy] { return enemy->IsTargetInAttackRange() && enemy->IsTargetInSight(); };
    auto attacking = std::make_unique<AimAndAttackState>(enemy);
    // Must be taken before the move below empties `attacking`; the machine receives the state, and
    // the transition keeps this plain pointer to ask whether it has finished.
    AimAndAttackState* attack = attacking.get();
    AddState(S::Patrolling, std::make_unique<PatrollingState>(enemy), {StateTransition<S>([enemy, inReach](S& next) {
                 if (!Aggro(enemy)) return false;
                 if (inReach()) {
                     next = S::Attacking;
                 } else {
                     next = S::Following;
                     enemy->PlayStartAudio();
                 }
                 return true;
             })});
    AddState(S::Following, std::make_unique<FollowingState>(enemy), {StateTransition<S>([inReach](S& next) {
                 if (!inReach()) return false;
                 next = S::Attacking;
                 return true;
             })});
    AddState(S::Attacking, std::move(attacking), {StateTransition<S>([attack, inReach](S& next) {
                 if (!attack->IsFinished() || !PlayerAlive()) return false;
                 next = inReach() ? S::Attacking : S::Following;
                 return true;
             })});
}
