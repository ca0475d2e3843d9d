/*
 * Runs a melee enemy whose blow lands on an animation event, not at the start of the attack.
 * Attack sets isHitting, slows the agent for a random time and starts the clip; Hit then measures
 * the distance to the target and deals the damage, and HitFinish clears the flag. The slowdown has
 * its own timer in FixedUpdate, so it may end before or after the swing.
 */
#include "raid/enemy/MeleeEnemyBehaviour.hpp"

#include "engine/anim/Animator.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/Time.hpp"
#include "engine/core/Transform.hpp"
#include "framework/audio/AudioClips.hpp"
#include "framework/audio/AudioController.hpp"
#include "framework/core/NameHash.hpp"
#include "framework/particles/ParticlesController.hpp"

namespace {
const int32_t kHitParticleHash = Corvane::NameHash("Enemy Melee Hit");
const int kAttackHash = engine::Animator::Hash("Attack");
}  // namespace

void MeleeEnemyBehaviour::FixedUpdate() {
    BaseEnemyBehavior::FixedUpdate();
    // The slowdown timer stands still while gameplay is inactive, so a pause does not use it up.
    if (isDead || !IsGameplayActive()) return;
    FollowHealthBar();
    if (isSlowRunning) {
        slowRunningTimer -= engine::Time::fixedDeltaTime();
        if (slowRunningTimer <= 0.0f) StopSlowDown();
    }
}

void MeleeEnemyBehaviour::StopSlowDown() {
    isSlowRunning = false;
    IsWalking = false;
    SetAgentSpeed(Stats().moveSpeed);
}

void MeleeEnemyBehaviour::TakeDamage(float damage, engine::Vector3 projectilePosition,
                                     engine::Vector3 projectileDirection) {
    if (isDead) return;
    BaseEnemyBehavior::TakeDamage(damage, projectilePosition, projectileDirection);
    // isDead is read again because the base call may have killed the enemy.
    if (!isDead && engine::Time::time() >= hitAnimationTime) HitAnimation(engine::Random::Range(0, 2));
}

void MeleeEnemyBehaviour::OnDeath() {
    if (isDead) return;
    BaseEnemyBehavior::OnDeath();
    isSlowRunning = false;
    IsWalking = false;
}

void MeleeEnemyBehaviour::Attack() {
    // A second call during a swing must not restart the timer or the clip.
    if (isHitting) return;
    isHitting = true;
    isSlowRunning = true;
    IsWalking = true;
    slowRunningTimer = slowDownDuration.Random();
    SetAgentSpeed(slowDownSpeedMult * Stats().moveSpeed);
    if (Corvane::AudioClips* clips = Corvane::AudioController::AudioClips()) PlayClip(clips->enemyMeleeHit, 0.5f);
    StartAttack(kAttackHash);
}

void MeleeEnemyBehaviour::OnAnimatorCallback(EnemyCallbackType type) {
    if (type == EnemyCallbackType::Hit) {
        if (!isHitting || isDead) return;
        const engine::Transform* t = target.get();
        // The distance is measured now, so a target that has left hitRadius since the swing began
        // takes no damage. The particle plays only if DamagePlayer returned true.
        if (t && glm::distance(Position(), t->position()) <= hitRadius && DamagePlayer() &&
            Corvane::ParticlesController::HasParticle(kHitParticleHash)) {
            const engine::Transform* at = hitParticlePosition.get();
            Corvane::ParticlesController::PlayParticle(kHitParticleHash)->SetPosition(at ? at->position() : Position());
        }
    } else if (type == EnemyCallbackType::HitFinish) {
        if (!isHitting) return;
        isHitting = false;
        InvokeOnAttackFinished();
    }
}

// If the flag stayed set, the guard in Attack would turn away the next attack unless HitFinish
// still arrived.
void MeleeEnemyBehaviour::OnAttackInterrupted() { isHitting = false; }
