/*
 * Drives the bomber boss from hiding into a fight whose next state is picked by the distance to
 * its target. Hidden ends when the target comes closer than EnterDistance, and from then on one
 * distance rule serves every state. Entering and the two attacks consult it on finishing, while
 * Idle and Chasing do not wait for a finish.
 */
#include "raid/states/BossStateMachine.hpp"

#include "EnemyTransitions.hpp"
#include "raid/enemy/BossBomberBehaviour.hpp"
#include "raid/states/BossState.hpp"

namespace {

using S = BossBomberStates;

// Every state after Hidden leaves by this list, in this order.
std::vector<StateTransition<S>> FightList(BossBomberBehaviour* boss, StateTransitionType type) {
    return {StateTransition<S>(
        [boss](S& next) {
            // The tests run in order. With vision 20, kick 3 and attack 6 to 12, a distance of 25
            // gives Idle, 2 Hitting, 12 Shooting, and 6 Chasing, because the lower bound is
            // exclusive.
            const float d = boss->DistanceToTarget();
            if (d > boss->VisionRange())
                next = S::Idle;
            else if (d < boss->KickDistance())
                next = S::Hitting;
            else if (boss->AttackDistanceMin() < d && d <= boss->AttackDistanceMax())
                next = S::Shooting;
            else
                next = S::Chasing;
            // A state is chosen every time, possibly the one being left, as when the target stays
            // within kicking distance.
            return true;
        },
        type)};
}

}  // namespace

void BossStateMachine::Awake() {
    enemy = EnemyTransitions::Enemy<BossBomberBehaviour>(this);
    if (!enemy) return;
    // Nothing else makes the bomber appear.
    startState = S::Hidden;
    BossBomberBehaviour* boss = enemy;
    AddState(S::Hidden, std::make_unique<StateBehavior<BossBomberBehaviour>>(boss),
             {StateTransition<S>([boss](S& next) {
                 if (!(boss->DistanceToTarget() < EnterDistance)) return false;
                 boss->Enter();
                 next = S::Entering;
                 return true;
             })});
    AddState(S::Entering, std::make_unique<EnteringState>(boss), FightList(boss, StateTransitionType::OnFinish));
    AddState(S::Idle, std::make_unique<IdleState>(boss), FightList(boss, StateTransitionType::Independent));
    AddState(S::Chasing, std::make_unique<ChasingState>(boss), FightList(boss, StateTransitionType::Independent));
    AddState(S::Hitting, std::make_unique<KikkingState>(boss), FightList(boss, StateTransitionType::OnFinish));
    AddState(S::Shooting, std::make_unique<ShootingState>(boss), FightList(boss, StateTransitionType::OnFinish));
}
