/*
 * Drives an enemy with two guns whose shots are timed by the attack animation. Attack only starts
 * the animation; its left and right hit events each fire one bullet from the matching shoot point,
 * and HitFinish reports the attack as over.
 */
#include "raid/enemy/CowboyEnemyBehavior.hpp"

#include "engine/anim/Animator.hpp"
#include "engine/core/Transform.hpp"
#include "raid/enemy/EnemyBulletBehavior.hpp"
#include "raid/enemy/RangeEnemyBehaviour.hpp"

namespace {
const int kShootHash = engine::Animator::Hash("Shoot");
}

void CowboyEnemyBehavior::Awake() {
    BaseEnemyBehavior::Awake();
    bulletSpeed = ValidBulletSpeed(bulletSpeed, gameObject()->name());
}

void CowboyEnemyBehavior::FixedUpdate() {
    BaseEnemyBehavior::FixedUpdate();
    FollowHealthBar();
}

void CowboyEnemyBehavior::Attack() { StartAttack(kShootHash); }

void CowboyEnemyBehavior::Shoot(engine::Transform* point, engine::ParticleSystem* particle) {
    // Animation events can still arrive once the attack has ended or the enemy has died; such late
    // ones fire nothing.
    if (!IsAttacking || isDead) return;
    // Without a shoot point the bullet leaves from the enemy's own position.
    if (!point) point = transform();
    const engine::Vector3 from = point->position();
    EnemyBulletBehavior::Spawn(bulletPrefab, from, DirectionToTargetAt(from), float(GetCurrentDamage()), bulletSpeed,
                               BulletDistance);
    PlayParticle(particle);
    PlayClip(bulletClip);
}

void CowboyEnemyBehavior::OnAnimatorCallback(EnemyCallbackType type) {
    switch (type) {
        case EnemyCallbackType::LeftHit: Shoot(leftShootPoint.get(), leftGunFireParticle.get()); break;
        case EnemyCallbackType::RightHit: Shoot(rightShootPoint.get(), rightGunFireParticle.get()); break;
        case EnemyCallbackType::HitFinish:
            if (IsAttacking) InvokeOnAttackFinished();
            break;
        default: break;
    }
}
