/*
 * Flies a shell along an arc to a scattered landing point and damages living enemies around the
 * place where it bursts. Init starts a Bezier tween whose completion calls Explode; touching an
 * enemy leads there sooner, while an obstacle ends the flight without area damage. Update keeps
 * the last two positions, from which Explode takes the push direction. The tween and the delayed
 * sound are killed on each of these ways out, so a reused shell is not moved by an old flight.
 */
#include "raid/weapons/LavaBulletBehavior.hpp"

#include <algorithm>
#include <vector>

#include "engine/core/Random.hpp"
#include "engine/fx/ParticleSystem.hpp"
#include "engine/physics/Physics.hpp"
#include "framework/audio/AudioController.hpp"
#include "framework/core/NameHash.hpp"
#include "framework/particles/ParticlesController.hpp"
#include "framework/tween/TransformTweenCases.hpp"
#include "framework/tween/Tween.hpp"
#include "raid/characters/CharacterBehaviour.hpp"
#include "raid/enemy/BaseEnemyBehavior.hpp"
#include "raid/weapons/PhysicsHelper.hpp"
#include "raid/weapons/TemplateGunBehavior.hpp"

namespace {

// Taking a pointer to member lets the clip be read only after the AudioClips object is known to
// exist.
void PlayClip(Corvane::AudioClips::Clip Corvane::AudioClips::*clip, float volume) {
    if (Corvane::AudioClips* clips = Corvane::AudioController::AudioClips())
        Corvane::AudioController::PlaySound(clips->*clip, volume);
}

void Kill(Corvane::TweenCasePtr& tweenCase) {
    if (tweenCase) tweenCase->Kill();
    tweenCase.reset();
}

}  // namespace

void LavaBulletBehavior::Update() {
    prevPosition = position;
    position = transform()->position();
}

void LavaBulletBehavior::OnDisable() {
    PlayerBulletBehavior::OnDisable();
    Kill(movementTween);
    Kill(soundCall);
}

void LavaBulletBehavior::Init(Corvane::DuoInt damageRange, float speedValue, BaseEnemyBehavior* target,
                              float autoDisableTime, bool disableOnHit, float shootingRadius,
                              CharacterBehaviour* character, Corvane::DuoFloat bulletHeight, float radius) {
    // The base gets damage 0 because the shell deals its own in Explode, from damageValue.
    PlayerBulletBehavior::Init(0.0f, speedValue, target, autoDisableTime, disableOnHit);
    characterBehaviour = character;
    explosionRadius = radius;
    damageValue = damageRange;
    // Both positions start at the muzzle, or the first travel of a reused shell would be measured
    // from its previous flight.
    position = prevPosition = transform()->position();

    const engine::Vector3 aim = target ? target->Position() : transform()->position() + transform()->forward();
    // Scatter applies to x and z separately and leaves the height alone, so the landing point
    // falls within a square around the aim.
    landingPoint = aim + engine::Vector3(engine::Random::Range(-kLandingScatter, kLandingScatter), 0.0f,
                                         engine::Random::Range(-kLandingScatter, kLandingScatter));
    const engine::Vector3 from = character ? character->transform()->position() : transform()->position();
    // With a shootingRadius of 10 and a landing point 5 away, t is 0.5 and the arc height lies
    // halfway along bulletHeight. A zero radius skips the division.
    const float t = shootingRadius == 0.0f ? 0.0f
                                           : engine::math::Clamp01(engine::math::Distance(from, landingPoint) / shootingRadius);
    arcHeight = bulletHeight.Lerp(t);

    if (engine::ParticleSystem* trail = trailParticleSystem.get()) {
        // Clears particles left from an earlier flight before the trail restarts.
        trail->Stop(true, engine::ParticleStopBehavior::StopEmittingAndClear);
        trail->Play();
    }
    Kill(movementTween);
    Kill(soundCall);
    // speedValue acts as flights per second: 2 gives a flight of 0.5 s, with the sound at 0.4 s.
    // Zero or less gives a flight time of 0.
    const float flight = speedValue > 0.0f ? 1.0f / speedValue : 0.0f;
    engine::Ref<LavaBulletBehavior> self(this);
    movementTween = Corvane::TransformTweenCases::DOBezierMove(transform(), landingPoint, arcHeight, 0.0f, 0.0f, flight)
                        ->OnComplete([self] {
                            if (self) self->Explode();
                        });
    soundCall = Corvane::Tween::DelayedCall(this, 0.8f * flight, [] { PlayClip(&Corvane::AudioClips::shotLavagun, 0.6f); });
}

void LavaBulletBehavior::OnEnemyHitted(BaseEnemyBehavior*) { Explode(); }

void LavaBulletBehavior::OnObstacleHitted() {
    static const int32_t hash = Corvane::NameHash(PARTICLE_WALL_HIT);
    PlayerBulletBehavior::OnObstacleHitted();
    // Without this the tween would still complete and call Explode after the obstacle hit.
    EndFlight();
    Corvane::ParticlesController::PlayParticle(hash)->SetPosition(transform()->position());
}

void LavaBulletBehavior::EndFlight() {
    Kill(movementTween);
    Kill(soundCall);
}

void LavaBulletBehavior::Explode() {
    static const int32_t hash = Corvane::NameHash(PARTICLE_HIT);
    // Stops the tween, so a burst on touching an enemy is not followed by another at the landing
    // point.
    EndFlight();
    const engine::Vector3 centre = transform()->position();
    const engine::Vector3 travel = position - prevPosition;
    // A shell that has not moved yet (it touched an enemy at the muzzle) pushes along its facing.
    const engine::Vector3 direction = glm::length(travel) > 1e-6f ? engine::math::Normalized(travel) : transform()->forward();

    // Enemies are gathered before any is damaged. One with several colliders in range is listed
    // once and so takes one hit.
    std::vector<BaseEnemyBehavior*> hit;
    for (engine::Collider* collider : engine::Physics::OverlapSphere(centre, explosionRadius)) {
        if (collider->gameObject()->layer() != PhysicsHelper::LAYER_ENEMY()) continue;
        BaseEnemyBehavior* enemy = collider->GetComponentInParent<BaseEnemyBehavior>();
        if (!enemy || enemy->IsDead() || std::find(hit.begin(), hit.end(), enemy) != hit.end()) continue;
        hit.push_back(enemy);
    }
    engine::Ref<LavaBulletBehavior> self(this);
    for (BaseEnemyBehavior* enemy : hit) {
        // With radius 4, an enemy 1 away has closeness 0.75 and takes the damage found that far
        // along the range. Distance runs to the enemy's position, not its collider, so it can
        // exceed the radius; the clamp then gives 0.
        const float closeness =
            explosionRadius > 0.0f
                ? 1.0f - engine::math::Clamp01(engine::math::Distance(centre, enemy->Position()) / explosionRadius)
                : 1.0f;
        enemy->TakeDamage(float(damageValue.Lerp(closeness)), centre, direction);
        TemplateGunBehavior::ShakeCamera();
        // TakeDamage and the camera shake run outside code that may destroy this shell, after
        // which its members must not be touched.
        if (!self) return;
    }
    PlayClip(&Corvane::AudioClips::explode, 1.0f);
    if (engine::ParticleSystem* trail = trailParticleSystem.get()) trail->Stop();
    gameObject()->SetActive(false);
    Corvane::ParticlesController::PlayParticle(hash)->SetPosition(centre);
}
