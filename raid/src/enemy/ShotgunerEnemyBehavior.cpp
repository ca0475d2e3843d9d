/*
 * Fires a volley of pellets that fans out around the line to the target. Attack starts the clip;
 * its Hit event draws a random pellet count, asks VolleyDirections for that many directions and
 * spawns a bullet for each. Awake corrects the speed and the count range beforehand, so Hit uses
 * both without checks. The attack ends at HitFinish, while ReloadFinished only plays a particle.
 */
#include "raid/enemy/ShotgunerEnemyBehavior.hpp"

#include "engine/anim/Animator.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/Transform.hpp"
#include "raid/enemy/EnemyBulletBehavior.hpp"
#include "raid/enemy/RangeEnemyBehaviour.hpp"

namespace {
const int kShootHash = engine::Animator::Hash("Shoot");
}

void ShotgunerEnemyBehavior::Awake() {
    BaseEnemyBehavior::Awake();
    bulletSpeed = ValidBulletSpeed(bulletSpeed, gameObject()->name());
    // Rejects a range that starts below 1 or runs backwards: (0, 3) and (4, 2) are both replaced,
    // while (2, 2) passes.
    if (bulletsCount.firstValue < 1 || bulletsCount.secondValue < bulletsCount.firstValue) {
        engine::Log::Error("[Enemy Behavior] " + gameObject()->name() + ": a volley needs at least one pellet, got " +
                           bulletsCount.ToString() + "; (1, 1) is used");
        bulletsCount = Corvane::DuoInt::One();
    }
}

void ShotgunerEnemyBehavior::FixedUpdate() {
    BaseEnemyBehavior::FixedUpdate();
    FollowHealthBar();
}

void ShotgunerEnemyBehavior::Attack() { StartAttack(kShootHash); }

std::vector<engine::Vector3> ShotgunerEnemyBehavior::VolleyDirections(engine::Vector3 aim, int count) const {
    std::vector<engine::Vector3> directions;
    // A negative count would turn into a huge size_t, so it is raised to 0; the loop then adds
    // nothing.
    directions.reserve(size_t(std::max(count, 0)));
    for (int i = 0; i < count; ++i) {
        // The first pellet keeps the exact aim, so a volley of one has no spread.
        if (i == 0) {
            directions.push_back(aim);
            continue;
        }
        // The other pellets leave a gap around the aim: with a spreadAngle of 40 they turn 10 to
        // 20 degrees about the up axis, to a random side.
        float angle = engine::Random::Range(spreadAngle * 0.25f, spreadAngle * 0.5f);
        if (engine::Random::Range(0, 2) == 0) angle = -angle;
        directions.push_back(engine::math::AngleAxis(angle, engine::math::Up()) * aim);
    }
    return directions;
}

void ShotgunerEnemyBehavior::OnAnimatorCallback(EnemyCallbackType type) {
    switch (type) {
        case EnemyCallbackType::Hit: {
            if (!IsAttacking || isDead) return;
            engine::Transform* point = shootPoint.get();
            if (!point) point = transform();
            const engine::Vector3 from = point->position();
            const float distance = Stats().attackDistance + ExtraDistance;
            // The aim is taken from the point where the pellets start, so the first one heads for
            // the target from there and not from the enemy's origin.
            for (const engine::Vector3& direction : VolleyDirections(DirectionToTargetAt(from), bulletsCount.Random()))
                EnemyBulletBehavior::Spawn(bulletPrefab, from, direction, float(GetCurrentDamage()), bulletSpeed,
                                           distance);
            PlayParticle(shootParticle.get());
            PlayClip(bulletClip);
            break;
        }
        case EnemyCallbackType::ReloadFinished: PlayParticle(reloadParticle.get()); break;
        case EnemyCallbackType::HitFinish:
            if (IsAttacking) InvokeOnAttackFinished();
            break;
        default: break;
    }
}
