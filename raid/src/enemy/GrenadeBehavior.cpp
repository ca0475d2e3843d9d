/*
 * Throws a grenade along a computed arc, hands it over to physics and blows it up after a short
 * fall. Throw solves the arc through Ballistics and starts the Flying phase. Update moves the
 * grenade by hand until duration has run out, then switches to Falling and gives the rigidbody the
 * matching velocity. After FreeFallTime, Explode hurts the player and the living enemies in range
 * and destroys the object.
 */
#include "raid/enemy/GrenadeBehavior.hpp"

#include <cmath>

#include "RoomView.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Time.hpp"
#include "engine/core/Transform.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/Shader.hpp"
#include "framework/audio/AudioClips.hpp"
#include "framework/audio/AudioController.hpp"
#include "framework/core/NameHash.hpp"
#include "framework/particles/ParticlesController.hpp"
#include "framework/tween/MaterialTweenCases.hpp"
#include "framework/tween/TransformTweenCases.hpp"
#include "raid/characters/CharacterBehaviour.hpp"
#include "raid/enemy/BaseEnemyBehavior.hpp"

GrenadeBehavior::Arc GrenadeBehavior::Ballistics(float distance, float angleDegrees, float g) {
    Arc arc;
    const float a = angleDegrees * engine::math::Deg2Rad;
    // The range formula for level ground, distance = v * v * sin(2a) / g, solved for v. With
    // distance 10, g 10 and 45 degrees, v is 10, both components are about 7.07 and the flight
    // lasts about 1.41 s.
    arc.v = std::sqrt(distance / (std::sin(2.0f * a) / g));
    arc.vx = arc.v * std::cos(a);
    arc.vy = arc.v * std::sin(a);
    // A distance of 0 gives no speed, and the test avoids dividing 0 by 0.
    arc.duration = arc.vx > 0.0f ? distance / arc.vx : 0.0f;
    return arc;
}

void GrenadeBehavior::Awake() {
    rb = GetComponent<engine::Rigidbody>();
    explosionParticleHash = Corvane::NameHash("Bomber Explosion");
    explosionDecalParticleHash = Corvane::NameHash("Bomber Explosion Decal");
    // Angles of 0 or 90 and up, and gravity of 0 or less, have no arc.
    if (!(angle > 0.0f && angle < 90.0f)) {
        engine::Log::Error("[Grenade] The throw angle must lie between 0 and 90 degrees, got " + std::to_string(angle));
        angle = DefaultAngle;
    }
    if (!(gravity > 0.0f)) {
        engine::Log::Error("[Grenade] Gravity must be above 0, got " + std::to_string(gravity));
        gravity = DefaultGravity;
    }
}

void GrenadeBehavior::Throw(engine::Vector3 startPosition, engine::Vector3 targetPosition, float damageValue) {
    gameObject()->SetActive(true);
    damage = damageValue;
    angularVelocity = angularVelocityDuo.Random();
    transform()->SetPosition(startPosition);
    if (engine::Rigidbody* body = rb.get()) {
        // While Update moves the grenade by hand, physics must not pull on the body as well.
        body->SetIsKinematic(true);
        body->SetUseGravity(false);
    }

    const float d = glm::distance(startPosition, targetPosition);
    // The direction keeps the height difference. The arc's own rise and fall cancel out over the
    // duration, so the travel along this direction ends at the target even when it lies higher or
    // lower.
    direction = d <= 1e-5f ? engine::Vector3(0.0f) : (targetPosition - startPosition) / d;
    arc = Ballistics(d, angle, gravity);
    duration = arc.duration;
    t = 0.0f;
    fallTime = 0.0f;
    phase = Phase::Flying;

    if (engine::Renderer* sphere = sphereRenderer.get()) {
        engine::Material* material = sphere->material();
        material->SetColorValue(startColor);
        sphere->transform()->SetLocalScale(engine::Vector3(0.0f));
        // Both tweens run on into the fall: the colour ends 0.5 s after the arc, and the sphere
        // reaches the blast diameter 0.25 s after it.
        Corvane::MaterialTweenCases::DOColor(material, engine::Shader::BaseColorId(), endColor, duration + 0.5f)
            ->SetEasing(easing);
        Corvane::TransformTweenCases::DOScale(sphere->transform(), 2.0f * explosionRadius, duration + 0.25f)
            ->SetEasing(easing);
    }
}

void GrenadeBehavior::Update() {
    const float dt = engine::Time::deltaTime();
    if (phase == Phase::Flying) {
        if (t < duration) {
            engine::Transform* tr = transform();
            // The upward speed shrinks with time and passes 0 halfway: with a vy of 7.07 and
            // gravity 10, that is after about 0.71 s.
            tr->SetPosition(tr->position() + engine::math::Up() * (arc.vy - gravity * t) * dt +
                            direction * arc.vx * dt);
            tr->SetEulerAngles(tr->eulerAngles() + angularVelocity * dt);
            t += dt;
            return;
        }
        // Physics takes over with the arc's own velocity at this moment (never a difference over a
        // frame time that may be 0).
        phase = Phase::Falling;
        if (engine::Rigidbody* body = rb.get()) {
            body->SetIsKinematic(false);
            body->SetUseGravity(true);
            const engine::Vector3 v = engine::math::Up() * (arc.vy - gravity * t) + direction * arc.vx;
            // The limit works on each axis separately.
            body->SetVelocity(glm::clamp(v, engine::Vector3(-100.0f), engine::Vector3(100.0f)));
            // The spin is kept in degrees for the Euler angles used in flight, while the rigidbody
            // takes radians.
            body->SetAngularVelocity(angularVelocity * engine::math::Deg2Rad);
        }
        return;
    }
    if (phase == Phase::Falling) {
        fallTime += dt;
        if (fallTime >= FreeFallTime) Explode();
    }
}

void GrenadeBehavior::Explode() {
    // Leaving the Falling phase first keeps a later Update from setting off a second blast.
    phase = Phase::Exploded;
    const engine::Vector3 position = transform()->position();
    if (Corvane::ParticlesController::HasParticle(explosionParticleHash))
        Corvane::ParticlesController::PlayParticle(explosionParticleHash)->SetPosition(position);
    if (Corvane::AudioClips* clips = Corvane::AudioController::AudioClips())
        Corvane::AudioController::PlaySound(clips->explode_s, 1.0f);

    if (CharacterBehaviour* player = CharacterBehaviour::GetBehaviour();
        player && glm::distance(player->transform()->position(), position) <= explosionRadius)
        player->TakeDamage(damage);
    for (BaseEnemyBehavior* enemy : RoomView::AliveEnemies()) {
        const engine::Vector3 to = enemy->Position() - position;
        const float distance = glm::length(to);
        if (distance > explosionRadius) continue;
        // The push points from the blast to the enemy, height included. At the very centre it is
        // zero, as there is no distance to divide by.
        enemy->TakeDamage(damage, position, distance > 1e-5f ? to / distance : engine::Vector3(0.0f));
    }
    engine::Destroy(gameObject());
}
