/*
 * Keeps chasing while it strikes: a strike starts in attack range when none is running and the
 * player is alive, and its finish event allows the next.
 */
#include "raid/states/MeleeFollowAttackState.hpp"

#include "raid/characters/CharacterBehaviour.hpp"

void MeleeFollowAttackState::OnStart() {
    FollowingState::OnStart();
    isAttacking = false;
}

void MeleeFollowAttackState::OnUpdate() {
    Repath(MeleeRepathDistance);
    UpdateSpeed();
    if (Target->IsTargetInAttackRange() && !isAttacking && !CharacterBehaviour::IsDead()) {
        isAttacking = true;
        Target->Attack();
        finishListener = Target->OnAttackFinished.Add([this] { OnStrikeFinished(); });
    }
}

void MeleeFollowAttackState::OnStrikeFinished() {
    isAttacking = false;
    Target->OnAttackFinished.Remove(finishListener);
}

void MeleeFollowAttackState::OnEnd() {
    Target->OnAttackFinished.Remove(finishListener);
    // The listener is already removed, so a finish event raised by the interruption would not
    // reach OnStrikeFinished.
    if (isAttacking) Target->InterruptAttack();
    isAttacking = false;
    Target->StopMoving();
}
