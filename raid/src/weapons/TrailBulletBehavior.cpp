/*
 * Adds hit particles and trail cleanup to the plain bullet by extending its Init and its two hit
 * hooks.
 */
#include "raid/weapons/TrailBulletBehavior.hpp"

#include "framework/core/NameHash.hpp"
#include "framework/particles/ParticlesController.hpp"
#include "framework/tween/TransformTweenCases.hpp"

TrailBulletBehavior::TrailBulletBehavior(const char* hitParticle, const char* wallHitParticle)
    : hitParticleHash(Corvane::NameHash(hitParticle)), wallHitParticleHash(Corvane::NameHash(wallHitParticle)) {}

void TrailBulletBehavior::Init(float damageValue, float speedValue, BaseEnemyBehavior* target, float autoDisableTime,
                               bool disableOnHit) {
    PlayerBulletBehavior::Init(damageValue, speedValue, target, autoDisableTime, disableOnHit);
    // Guns place the bullet before calling Init, so clearing here removes any streak drawn from
    // where it last lay.
    ClearTrails();
}

void TrailBulletBehavior::OnEnemyHitted(BaseEnemyBehavior*) {
    // During a sweep the bullet stands at the contact point, so the particle appears there.
    Corvane::ParticlesController::PlayParticle(hitParticleHash)->SetPosition(transform()->position());
    ClearTrails();
}

void TrailBulletBehavior::OnObstacleHitted() {
    PlayerBulletBehavior::OnObstacleHitted();
    Corvane::ParticlesController::PlayParticle(wallHitParticleHash)->SetPosition(transform()->position());
    ClearTrails();
}

void TrailBulletBehavior::ClearTrails() {
    for (const auto& trail : trailRenderer)
        if (engine::TrailRenderer* t = trail.get()) t->Clear();
}

void TrailBulletBehavior::ScaleIn() {
    // A reused bullet still has the scale of its last flight, so it is set to 0.1 before growing
    // to 1 within 0.25 seconds.
    transform()->SetLocalScale(engine::Vector3(0.1f));
    Corvane::TransformTweenCases::DOScale(transform(), 1.0f, 0.25f)->SetEasing(Corvane::Ease::Type::CubicIn);
}
