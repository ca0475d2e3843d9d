/*
 * Runs one attack, facing the target on every update, and interrupts it on exit if the finish
 * event has not come.
 */
#include "raid/states/AttackingState.hpp"

#include "Facing.hpp"

void AttackingState::OnStart() {
    isFinished = false;
    finishListener = Target->OnAttackFinished.Add([this] { isFinished = true; });
    Target->Attack();
}

void AttackingState::OnUpdate() { Facing::FaceTarget(Target); }

void AttackingState::OnEnd() {
    Target->OnAttackFinished.Remove(finishListener);
    if (!isFinished) Target->InterruptAttack();
}
