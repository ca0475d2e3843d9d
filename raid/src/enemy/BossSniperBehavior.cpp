/*
 * Runs a boss that shoots along a laser path bouncing off what it strikes. AimLaser traces the
 * path leg by leg, lays a laser line on each leg and stores the corners in lasetHitPoints; Shoot
 * hands those points to the bullet, so aiming has to come before the shot. Attack starts the clip,
 * and its events fire the bullet and report the end of the attack.
 */
#include "raid/enemy/BossSniperBehavior.hpp"

#include <cmath>

#include "engine/anim/Animator.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Templates.hpp"
#include "engine/core/Transform.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "framework/audio/AudioClips.hpp"
#include "framework/audio/AudioController.hpp"
#include "raid/characters/CharacterBehaviour.hpp"
#include "raid/enemy/BossSniperBulletBehavior.hpp"
#include "raid/states/IStateMachine.hpp"

namespace {
const int kShootHash = engine::Animator::Hash("Shoot");
}

void BossSniperBehavior::Awake() {
    BaseEnemyBehavior::Awake();
    lasers.clear();
    // One line is made per renderer, and their number caps the legs AimLaser can trace. They must
    // exist before DisableLaser walks over them.
    for (const auto& renderer : laserRenderers) lasers.emplace_back().Init(renderer.get());
    DisableLaser();
}

void BossSniperBehavior::OnDestroy() {
    if (stateMachine) stateMachine->StopMachine();
    BaseEnemyBehavior::OnDestroy();
}

void BossSniperBehavior::Init() {
    BaseEnemyBehavior::Init();
    if (engine::GameObject* aura = auraParticle.get()) aura->SetActive(true);
}

void BossSniperBehavior::OnDeath() {
    if (isDead) return;
    BaseEnemyBehavior::OnDeath();
    // A boss killed while aiming would otherwise leave its lines lit.
    DisableLaser();
    if (engine::GameObject* aura = auraParticle.get()) aura->SetActive(false);
}

void BossSniperBehavior::FixedUpdate() {
    BaseEnemyBehavior::FixedUpdate();
    if (IsGameplayActive()) FollowHealthBar();
}

void BossSniperBehavior::Attack() { StartAttack(kShootHash); }

// Events that come outside an attack are ignored. Death blocks the shot but not the finish report,
// which depends on IsAttacking alone.
void BossSniperBehavior::OnAnimatorCallback(EnemyCallbackType type) {
    if (type == EnemyCallbackType::Hit) {
        if (IsAttacking && !isDead) Shoot();
    } else if (type == EnemyCallbackType::HitFinish) {
        if (IsAttacking) InvokeOnAttackFinished();
    }
}

void BossSniperBehavior::Shoot() {
    const engine::ObjectTemplate* prefab = engine::Templates::Find(bulletPrefab);
    if (!prefab) {
        engine::Log::Error("[Boss Sniper] There is no bullet template \"" + bulletPrefab + "\"");
        return;
    }
    engine::Transform* muzzle = shootingPoint.get();
    if (!muzzle) muzzle = transform();
    engine::GameObject* go = engine::Instantiate(*prefab, muzzle->position(), muzzle->rotation(), nullptr);
    // Replaces the muzzle's rotation with the boss's forward direction, the one AimLaser uses for
    // its first leg.
    go->transform()->SetRotation(engine::math::LookRotation(transform()->forward()));
    // The bullet gets the points of the latest AimLaser call. An instance without the bullet
    // component is destroyed so that it does not stay in the scene.
    if (auto* bullet = go->GetComponent<BossSniperBulletBehavior>())
        bullet->InitBullet(float(GetCurrentDamage()), bulletSpeed, BulletDistance, lasetHitPoints);
    else
        engine::Destroy(go);
    PlayParticle(gunFireParticle.get());
    if (Corvane::AudioClips* clips = Corvane::AudioController::AudioClips(); clips && clips->enemySniperShoot)
        Corvane::AudioController::PlaySound(clips->enemySniperShoot, 1.0f, 1.0f);
}

void BossSniperBehavior::SetLaserColor(engine::Color color) {
    for (BossSniperLaserLine& line : lasers) line.SetColor(color);
}

void BossSniperBehavior::MakeLaserYellow() { SetLaserColor(yellowLaserColor); }
void BossSniperBehavior::MakeLaserRed() { SetLaserColor(redLaserColor); }

void BossSniperBehavior::DisableLaser() {
    for (BossSniperLaserLine& line : lasers) line.SetActive(false);
}

void BossSniperBehavior::EnableLaser() {
    for (BossSniperLaserLine& line : lasers) line.SetActive(true);
}

void BossSniperBehavior::AimLaser() {
    engine::Transform* muzzle = shootingPoint.get();
    engine::Vector3 start = muzzle ? muzzle->position() : Position();
    engine::Vector3 d = Rotation() * engine::Vector3(0.0f, 0.0f, 1.0f);
    // The path is rebuilt from nothing on each call, so old corners never mix with new ones.
    lasetHitPoints.clear();
    const CharacterBehaviour* player = Player();
    const engine::Vector3 thick(laserThickness, laserThickness, 0.0f);
    size_t shown = 0;  // segments drawn; the rest are hidden
    for (size_t i = 0; i < lasers.size(); ++i) {
        lasers[i].SetActive(true);
        // Every leg may run the full LaserLength; earlier legs do not shorten it.
        const auto hit = engine::Physics::Raycast(start, d, LaserLength, collisionLayer,
                                                  engine::QueryTriggerInteraction::Collide);
        if (!hit) {
            // Nothing was struck, so the leg runs to its full length and the path ends in the
            // open.
            const engine::Vector3 end = start + d * LaserLength;
            lasetHitPoints.push_back(end);
            lasers[i].Init(start, end, thick + engine::Vector3(0.0f, 0.0f, LaserLength));
            shown = i + 1;
            break;
        }
        lasers[i].Init(start, hit->point, thick + engine::Vector3(0.0f, 0.0f, glm::distance(start, hit->point)));
        const engine::Vector3 n = hit->normal;
        // Mirrors the direction about the surface normal: d (0.6, 0, 0.8) on n (0, 0, -1) has a
        // dot product of -0.8 and gives r (0.6, 0, -0.8). The product of d and r nears -1 for a
        // head-on hit and 1 for a graze, so the test below uses its absolute value.
        const engine::Vector3 r = d - 2.0f * glm::dot(d, n) * n;
        // A bounce straight back or a graze along the wall ends the chain without this leg.
        if (i > 0 && std::abs(glm::dot(d, r)) > BounceLimit) {
            // Leaves out leg i, which was already laid out above, so it is hidden again and adds
            // no corner. The first leg is exempt and stays visible.
            shown = i;
            break;
        }
        engine::GameObject* struck = hit->gameObject();
        if (player && struck && struck->GetComponentInParent<CharacterBehaviour>() == player) {
            // The shot must reach the player: its last corner lies inside them, not short of them.
            lasetHitPoints.push_back(hit->point + d * HitPointBackOff);
            shown = i + 1;
            break;
        }
        // The corner is pulled back along the ray so that the next cast starts in front of the
        // surface and not on it.
        const engine::Vector3 corner = hit->point - d * HitPointBackOff;
        lasetHitPoints.push_back(corner);
        shown = i + 1;
        start = corner;
        d = r;
    }
    // Hides lines left over from a longer path. If every line was used, shown equals the size and
    // nothing happens.
    for (size_t i = shown; i < lasers.size(); ++i) lasers[i].SetActive(false);
}
