/*
 * Runs an enemy that stands still and blows itself up. Attack freezes its movement and grows a
 * circle that shows the blast area; the HitFinish animation event then calls Explode, which hurts
 * the player and the living enemies in range and ends in OnDeath. The flag exploded tells this end
 * apart from being killed before the blast, and Init clears it for the next use.
 */
#include "raid/enemy/DemoEnemyBehavior.hpp"

#include "KillCase.hpp"
#include "RoomView.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/core/Transform.hpp"
#include "engine/nav/NavMeshAgent.hpp"
#include "framework/audio/AudioClips.hpp"
#include "framework/audio/AudioController.hpp"
#include "framework/core/NameHash.hpp"
#include "framework/particles/ParticlesController.hpp"
#include "framework/tween/TransformTweenCases.hpp"
#include "raid/characters/CharacterBehaviour.hpp"
#include "raid/enemy/WeaponRigBehavior.hpp"

namespace {
const int kAttackHash = engine::Animator::Hash("Attack");
}

void DemoEnemyBehavior::Awake() {
    explosionParticleHash = Corvane::NameHash("Bomber Explosion Body");
    explosionDecalParticleHash = Corvane::NameHash("Bomber Explosion Decal");
    BaseEnemyBehavior::Awake();
    CanPursue = true;
    if (engine::Transform* circle = explosionCircle.get()) circle->gameObject()->SetActive(false);
}

void DemoEnemyBehavior::Update() {
    if (IsGameplayActive()) FollowHealthBar();
}

void DemoEnemyBehavior::Init() {
    exploded = false;
    BaseEnemyBehavior::Init();
    if (WeaponRigBehavior* rig = weaponRigBehavior.get()) rig->SetEnabled(true);
    if (engine::GameObject* fuse = fuseObj.get()) fuse->SetActive(false);
}

void DemoEnemyBehavior::LightUpFuse() {
    if (engine::GameObject* fuse = fuseObj.get()) fuse->SetActive(true);
}

void DemoEnemyBehavior::Attack() {
    StartAttack(kAttackHash);
    if (engine::NavMeshAgent* agent = NavMeshAgent()) {
        agent->SetSpeed(0.0f);
        // The stop flag can only be set on an active agent that stands on the navmesh, so this has
        // to come before the agent is disabled.
        if (agent->isActiveAndEnabled() && agent->isOnNavMesh()) agent->SetIsStopped(true);
        agent->SetEnabled(false);
    }
    CanPursue = false;
    CanMove = false;
    if (engine::Transform* circle = explosionCircle.get()) {
        circle->gameObject()->SetActive(true);
        // The circle starts with no width and grows to the blast diameter: a radius of 3 gives a
        // final scale of 6.
        circle->SetLocalScale(engine::Vector3(0.0f, 0.2f, 0.0f));
        // An older scale tween would fight the new one over the same transform, so it is ended
        // first.
        KillCase(explosionRadiusScaleCase);
        explosionRadiusScaleCase = Corvane::TransformTweenCases::DOScale(circle, 2.0f * explosionRadius, CircleGrowTime)
                                       ->SetEasing(Corvane::Ease::Type::QuadOut);
    }
}

void DemoEnemyBehavior::OnAnimatorCallback(EnemyCallbackType type) {
    if (type == EnemyCallbackType::HitFinish) Explode();
}

void DemoEnemyBehavior::Explode() {
    // A repeated HitFinish event, or one that arrives after death, must not cause a second blast.
    if (isDead || exploded) return;
    const engine::Vector3 position = Position();
    if (Corvane::ParticlesController::HasParticle(explosionParticleHash)) {
        engine::Transform* bone = bombBone.get();
        Corvane::ParticlesController::PlayParticle(explosionParticleHash)
            ->SetPosition(bone ? bone->position() : position)
            ->SetDuration(1.0f);
    }
    if (Corvane::ParticlesController::HasParticle(explosionDecalParticleHash))
        Corvane::ParticlesController::PlayParticle(explosionDecalParticleHash)
            ->SetRotation(engine::math::Euler(-90.0f, 0.0f, 0.0f))
            ->SetScale(engine::Vector3(10.0f))
            ->SetPosition(position)
            ->SetDuration(5.0f);
    if (engine::GameObject* bomb = bombObj.get()) bomb->SetActive(false);

    if (CharacterBehaviour* player = Player();
        player && glm::distance(player->transform()->position(), position) <= explosionRadius)
        DamagePlayer();
    // The push is measured from the ground point below the blast with its height removed, so
    // others are thrown sideways and not up. One standing at the very centre gets a zero
    // direction.
    const engine::Vector3 ground(position.x, 0.0f, position.z);
    for (BaseEnemyBehavior* other : RoomView::AliveEnemies()) {
        // This enemy is not dead yet and can be on the list itself, so it is skipped.
        if (other == this || glm::distance(other->Position(), position) > explosionRadius) continue;
        engine::Vector3 away = other->Position() - ground;
        away.y = 0.0f;
        away = glm::length(away) > 1e-5f ? glm::normalize(away) : engine::Vector3(0.0f);
        other->TakeDamage(float(GetCurrentDamage()), ground, away);
    }

    if (engine::Transform* circle = explosionCircle.get()) circle->gameObject()->SetActive(false);
    // Has to be set before OnDeath, which reads it to choose how the body ends.
    exploded = true;
    if (Corvane::AudioClips* clips = Corvane::AudioController::AudioClips()) PlayClip(clips->explode);
    OnDeath();
    gameObject()->SetActive(false);
}

void DemoEnemyBehavior::OnDeath() {
    if (isDead) return;
    BaseEnemyBehavior::OnDeath();
    KillCase(explosionRadiusScaleCase);
    if (engine::Transform* circle = explosionCircle.get()) circle->gameObject()->SetActive(false);
    if (engine::GameObject* fuse = fuseObj.get()) fuse->SetActive(false);
    // After a blast the whole object is switched off at once, so the ragdoll case is cancelled.
    // After an ordinary death the body remains, and only the weapon rig is disabled.
    if (exploded) {
        KillCase(ragdollCase);
    } else if (WeaponRigBehavior* rig = weaponRigBehavior.get()) {
        rig->SetEnabled(false);
    }
}
