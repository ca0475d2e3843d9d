/*
 * Gives the bomber boss its states. Entering ends on the boss's own event, idle and chase only
 * start a behaviour and leave the exit to the machine, and kick and shot each last one hit
 * cooldown, then wait for a living player.
 */
#include "raid/states/BossState.hpp"

#include "EnemyTransitions.hpp"
#include "engine/core/Time.hpp"
#include "raid/enemy/BossBomberBehaviour.hpp"

void EnteringState::OnStart() { entered = boss->OnEntered.Add([this] { InvokeOnFinished(); }); }

void EnteringState::OnEnd() {
    boss->OnEntered.Remove(entered);
    entered = 0;
}

void IdleState::OnStart() { boss->Idle(); }

void ChasingState::OnStart() { boss->ChasePlayer(); }

void KikkingState::OnStart() {
    boss->PerformKick();
    // The cooldown is read once on entry, so a later change does not move this end time.
    kickEndTime = engine::Time::time() + boss->HitCooldown();
}

void KikkingState::OnUpdate() {
    if (engine::Time::time() >= kickEndTime && EnemyTransitions::PlayerAlive()) InvokeOnFinished();
}

void ShootingState::OnStart() {
    boss->PerformHit();
    shootingEndTime = engine::Time::time() + boss->HitCooldown();
}

void ShootingState::OnUpdate() {
    if (engine::Time::time() >= shootingEndTime && EnemyTransitions::PlayerAlive()) InvokeOnFinished();
}
