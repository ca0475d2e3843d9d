/*
 * Controls an enemy that fires one bullet on the clip's Hit event and can show a laser sight. The
 * laser is a mesh stretched from the muzzle to whatever the ray meets first. Showing, colouring
 * and placing it are separate steps, and Update does none of them: whoever drives the enemy has to
 * call AimLaser again as it turns or moves, and DisableLaser at the end.
 */
#include "raid/enemy/SniperEnemyBehavior.hpp"

#include "engine/anim/Animator.hpp"
#include "engine/core/LayerMask.hpp"
#include "engine/core/Transform.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "raid/enemy/EnemyBulletBehavior.hpp"
#include "raid/enemy/RangeEnemyBehaviour.hpp"
#include "raid/states/IStateMachine.hpp"

namespace {
const int kShootHash = engine::Animator::Hash("Shoot");
}

void SniperEnemyBehavior::Awake() {
    BaseEnemyBehavior::Awake();
    bulletSpeed = ValidBulletSpeed(bulletSpeed, gameObject()->name());
    // Hides a laser that was left active in the editor, so it does not show before EnableLaser.
    DisableLaser();
}

void SniperEnemyBehavior::OnDestroy() {
    // The state machine stops before the base class tears the enemy down.
    if (stateMachine) stateMachine->StopMachine();
    BaseEnemyBehavior::OnDestroy();
}

void SniperEnemyBehavior::Update() {
    // The bar moves once per frame here, not once per physics step as with the melee and range
    // enemies.
    if (IsGameplayActive()) FollowHealthBar();
}

void SniperEnemyBehavior::Attack() { StartAttack(kShootHash); }

void SniperEnemyBehavior::OnAnimatorCallback(EnemyCallbackType type) {
    if (type == EnemyCallbackType::Hit) {
        if (!IsAttacking || isDead) return;
        engine::Transform* exit = weaponExit.get();
        if (!exit) exit = transform();
        EnemyBulletBehavior::Spawn(bulletPrefab, exit->position(), transform()->forward(), float(GetCurrentDamage()),
                                   bulletSpeed, BulletDistance);
        PlayParticle(gunFireParticle.get());
        PlayClip(bulletClip);
    } else if (type == EnemyCallbackType::HitFinish) {
        if (IsAttacking) InvokeOnAttackFinished();
    }
}

void SniperEnemyBehavior::SetLaserColor(engine::Color color) {
    if (engine::Renderer* renderer = laserRenderer.get()) renderer->material()->SetColor("_BaseColor", color);
}

void SniperEnemyBehavior::EnableLaser() {
    if (engine::Transform* laser = laserTransform.get()) laser->gameObject()->SetActive(true);
    SetLaserColor(alertColor);
}

void SniperEnemyBehavior::MakeLaserRed() { SetLaserColor(redColor); }

void SniperEnemyBehavior::DisableLaser() {
    if (engine::Transform* laser = laserTransform.get()) laser->gameObject()->SetActive(false);
}

void SniperEnemyBehavior::AimLaser() {
    engine::Transform* laser = laserTransform.get();
    engine::Transform* exit = weaponExit.get();
    if (!laser || !exit) return;
    const engine::Vector3 forward = transform()->forward();
    const engine::Vector3 start = exit->position();
    const uint32_t mask = engine::LayerMask::GetMask({"Obstacle", "Player"});
    // The ray starts 2 units behind the muzzle, so an obstacle that the barrel already pokes into
    // still stops the laser. Triggers and layers outside the mask do not block it.
    const auto hit = engine::Physics::Raycast(start - forward * 2.0f, forward, LaserLength, mask,
                                              engine::QueryTriggerInteraction::Ignore);
    const engine::Vector3 end = hit ? hit->point : start + forward * LaserLength;
    // The mesh sits midway between the ends and its z scale is their distance: for ends 10 apart
    // it is centred 5 from each and scaled to 10. This relies on a mesh that is one unit long.
    laser->SetPosition((start + end) * 0.5f);
    laser->SetLocalScale(engine::Vector3(0.05f, 0.05f, glm::distance(start, end)));
    // When both ends coincide there is no direction to normalise, so the old rotation stays.
    if (glm::length(end - start) > 1e-5f) laser->SetRotation(engine::math::LookRotation(glm::normalize(end - start)));
}
