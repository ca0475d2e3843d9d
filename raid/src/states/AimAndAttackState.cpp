/*
 * Holds the enemy in place to aim, attacks once after the aim time and finishes when the enemy
 * reports that it is done. It keeps turning towards the target all the while.
 */
#include "raid/states/AimAndAttackState.hpp"

#include "Facing.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/core/Time.hpp"
#include "raid/enemy/RangeEnemyBehaviour.hpp"

namespace {
const int kAimHash = engine::Animator::Hash("Aim");
}

AimAndAttackState::AimAndAttackState(BaseEnemyBehavior* target)
    : StateBehavior(target), rangeEnemy(dynamic_cast<RangeEnemyBehaviour*>(target)) {}

void AimAndAttackState::SetAim(bool value) {
    if (engine::Animator* animator = Target->Animator()) animator->SetBool(kAimHash, value);
}

engine::Event<>& AimAndAttackState::FinishEvent() const {
    // A range enemy that can reload is done only after the reload; others, including those that
    // fail the cast, are done when the attack ends.
    return rangeEnemy && rangeEnemy->CanReload() ? Target->OnReloadFinished : Target->OnAttackFinished;
}

void AimAndAttackState::OnStart() {
    SetAim(true);
    isFinished = false;
    Target->CanMove = false;
    nextAttackTime = engine::Time::time() + Target->Stats().aimDuration;
    finishListener = FinishEvent().Add([this] { isFinished = true; });
    hasAttacked = false;
}

void AimAndAttackState::OnUpdate() {
    Facing::TurnTowardsTarget(Target, TurnRate);
    // Starting at time 10 with an aimDuration of 0.5, the attack comes on the first update after
    // 10.5, and hasAttacked prevents another.
    if (!hasAttacked && engine::Time::time() > nextAttackTime) {
        hasAttacked = true;
        Target->Attack();
    }
}

void AimAndAttackState::OnEnd() {
    SetAim(false);
    FinishEvent().Remove(finishListener);
    // Only an attack that has begun and not yet finished needs cutting short; leaving while still
    // aiming has nothing to interrupt.
    if (hasAttacked && !isFinished) Target->InterruptAttack();
}
