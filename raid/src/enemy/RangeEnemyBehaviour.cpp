/*
 * Fires one bullet straight ahead when the shoot clip reaches its Hit event; the later events of
 * the clip report the end of the attack and of the reload through the base class. ValidBulletSpeed
 * also serves the shotgun and sniper enemies, which call it from Awake so that their bullets do
 * not spawn with a speed of zero or less.
 */
#include "raid/enemy/RangeEnemyBehaviour.hpp"

#include "engine/anim/Animator.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Transform.hpp"
#include "engine/fx/ParticleSystem.hpp"
#include "raid/enemy/EnemyBulletBehavior.hpp"

namespace {
const int kShootHash = engine::Animator::Hash("Shoot");
}

// NaN fails the comparison too and gets the fallback, so the result is above 0 for any input.
float ValidBulletSpeed(float speed, const std::string& owner) {
    if (speed > 0.0f) return speed;
    engine::Log::Error("[Enemy Behavior] " + owner + ": the bullet speed must be above 0, got " +
                       std::to_string(speed) + "; 20 is used");
    return 20.0f;
}

void RangeEnemyBehaviour::Awake() {
    BaseEnemyBehavior::Awake();
    bulletSpeed = ValidBulletSpeed(bulletSpeed, gameObject()->name());
}

void RangeEnemyBehaviour::FixedUpdate() {
    BaseEnemyBehavior::FixedUpdate();
    if (IsGameplayActive()) FollowHealthBar();
}

void RangeEnemyBehaviour::Attack() { StartAttack(kShootHash); }

void RangeEnemyBehaviour::OnAnimatorCallback(EnemyCallbackType type) {
    switch (type) {
        case EnemyCallbackType::Hit: {
            // A shot whose attack was cut short, or after death, is not fired.
            if (!IsAttacking || isDead) return;
            engine::Transform* point = shootPointTransform.get();
            if (!point) point = transform();
            // The bullet leaves from the shoot point but flies along the body's forward, so
            // turning the muzzle alone does not change its course.
            EnemyBulletBehavior::Spawn(bulletPrefab, point->position(), transform()->forward(),
                                       float(GetCurrentDamage()), bulletSpeed, BulletDistance);
            PlayParticle(gunFireParticle.get());
            PlayClip(bulletClip);
            break;
        }
        case EnemyCallbackType::HitFinish:
            // A finish event that comes without a running attack is dropped.
            if (IsAttacking) InvokeOnAttackFinished();
            break;
        case EnemyCallbackType::ReloadFinished: InvokeOnReloadFinished(); break;
        default: break;
    }
}
