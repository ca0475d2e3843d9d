/*
 * Flies a bullet along a given list of points instead of straight ahead. InitBullet stores the
 * path, and each Move then heads for the point at nextHitPointId, sweeping for a hit on the way.
 * The flight ends at the player or at the last point; walls do not end it, because OnHit here
 * reacts to the player alone.
 */
#include "raid/enemy/BossSniperBulletBehavior.hpp"

#include "engine/core/Transform.hpp"
#include "framework/core/NameHash.hpp"
#include "framework/particles/ParticlesController.hpp"

namespace {
const int32_t kWallHitHash = Corvane::NameHash("Minigun Wall Hit");
}

void BossSniperBulletBehavior::InitBullet(float damageValue, float speedValue, float destroyDistance,
                                          const std::vector<engine::Vector3>& points) {
    Init(damageValue, speedValue, destroyDistance);
    hitPoints = points;
    nextHitPointId = 0;
    // Without a segment to follow there is nothing to fly along.
    if (!spent && hitPoints.empty()) Finish();
}

void BossSniperBulletBehavior::Move(float step) {
    if (size_t(nextHitPointId) >= hitPoints.size()) {
        Finish();
        return;
    }
    engine::Transform* t = transform();
    const engine::Vector3 next = hitPoints[size_t(nextHitPointId)];
    const engine::Vector3 to = next - t->position();
    const float distance = glm::length(to);
    const engine::Vector3 direction = distance < 1e-5f ? engine::Vector3(0.0f) : to / distance;
    // A step longer than the remaining distance stops exactly on the corner and its rest is
    // dropped: with 0.3 left and a step of 0.5, the bullet moves 0.3 and turns.
    if (step > distance) {
        // The player on the way to the corner is still hit.
        if (Sweep(direction, distance)) return;
        t->SetPosition(next);
        ++nextHitPointId;
        if (Corvane::ParticlesController::HasParticle(kWallHitHash))
            Corvane::ParticlesController::PlayParticle(kWallHitHash)->SetPosition(next);
        if (size_t(nextHitPointId) >= hitPoints.size()) {
            Finish();
            return;
        }
        const engine::Vector3 turn = hitPoints[size_t(nextHitPointId)] - next;
        // Two points at the same place give no direction to normalize, so the old rotation stays.
        if (glm::length(turn) >= 1e-5f) t->SetRotation(engine::math::LookRotation(glm::normalize(turn)));
        return;
    }
    if (Sweep(direction, step)) return;
    t->SetPosition(t->position() + direction * step);
}

bool BossSniperBulletBehavior::OnHit(engine::Collider* other) {
    if (spent) return true;
    if (HitPlayer(other)) {
        Finish();
        return true;
    }
    return false;
}
