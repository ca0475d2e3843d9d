/*
 * Wires the boss sniper's loop: walk to a position, aim, shoot, walk on. Each state is left only
 * when it reports its finish, and the transition then names the next state without further
 * conditions on the target.
 */
#include "raid/states/BossSniperStateMachine.hpp"

#include "EnemyTransitions.hpp"
#include "raid/enemy/BossSniperBehavior.hpp"
#include "raid/states/BossSniperAimState.hpp"
#include "raid/states/BossSniperAttackState.hpp"
#include "raid/states/BossSniperChangingPositionState.hpp"

void BossSniperStateMachine::Awake() {
    using S = BossSniperStates;
    enemy = EnemyTransitions::Enemy<BossSniperBehavior>(this);
    if (!enemy) return;
    // Builds a transition that accepts at once with a fixed next state; `to` is captured by value
    // because the lambda outlives this call.
    auto always = [](S to) {
        return StateTransition<S>(
            [to](S& next) {
                next = to;
                return true;
            },
            StateTransitionType::OnFinish);
    };
    AddState(S::ChangingPosition, std::make_unique<BossSniperChangingPositionState>(enemy), {always(S::Aiming)});
    AddState(S::Aiming, std::make_unique<BossSniperAimState>(enemy), {always(S::Shooting)});
    // One shot per position: the count is back to 0 whenever the boss moves on.
    AddState(S::Shooting, std::make_unique<BossSniperAttackState>(enemy),
             {StateTransition<S>(
                 [this](S& next) {
                     // With shootCount at 0, 0 + 1 == 1 holds, so a single shot sends the boss on.
                     if (shootCount + 1 == 1) {
                         shootCount = 0;
                         next = S::ChangingPosition;
                     } else {
                         ++shootCount;
                         next = S::Aiming;
                     }
                     return true;
                 },
                 StateTransitionType::OnFinish)});
}
