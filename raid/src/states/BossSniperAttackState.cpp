#include "raid/states/BossSniperAttackState.hpp"

#include "raid/enemy/BossSniperBehavior.hpp"

void BossSniperAttackState::OnStart() {
    finished = Target->OnAttackFinished.Add([this] { InvokeOnFinished(); });
    Target->Attack();
}

void BossSniperAttackState::OnEnd() {
    Target->OnAttackFinished.Remove(finished);
    finished = 0;
    // Left before its end (the machine stopped): the attack is cut short.
    Target->InterruptAttack();
}
