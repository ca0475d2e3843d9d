/*
 * Creates and flies the bullets that enemies shoot. Spawn builds one from a template and calls
 * Init; each fixed step then sweeps the path ahead for the player and for obstacles before moving.
 * Hits come from the sweep and from trigger callbacks alike and meet in OnHit, where the shared
 * flag spent lets only the first one count. A hit, the range or the lifetime ends the flight
 * through Finish.
 */
#include "raid/enemy/EnemyBulletBehavior.hpp"

#include "engine/core/LayerMask.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Templates.hpp"
#include "engine/core/Time.hpp"
#include "engine/core/Transform.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/Physics.hpp"
#include "framework/core/NameHash.hpp"
#include "framework/particles/ParticlesController.hpp"
#include "raid/characters/CharacterBehaviour.hpp"

namespace {

const int32_t kPlayerHitHash = Corvane::NameHash("Shotgun Hit");
const int32_t kWallHitHash = Corvane::NameHash("Shotgun Wall Hit");

int PlayerLayer() { return engine::LayerMask::NameToLayer("Player"); }
int ObstacleLayer() { return engine::LayerMask::NameToLayer("Obstacle"); }

void PlayAt(int32_t hash, engine::Vector3 position) {
    if (Corvane::ParticlesController::HasParticle(hash))
        Corvane::ParticlesController::PlayParticle(hash)->SetPosition(position);
}

}  // namespace

EnemyBulletBehavior* EnemyBulletBehavior::Spawn(const std::string& prefab, engine::Vector3 position,
                                                engine::Vector3 forward, float damage, float speed,
                                                float selfDestroyDistance) {
    const engine::ObjectTemplate* tmpl = prefab.empty() ? nullptr : engine::Templates::Find(prefab);
    if (!tmpl) {
        engine::Log::Error("[Enemy Bullet] There is no bullet template '" + prefab + "'");
        return nullptr;
    }
    // Bullets fly level: the height is dropped before normalizing, so a direction of (3, 5, 4)
    // becomes (0.6, 0, 0.8). A purely vertical one leaves zero, and the identity rotation is used.
    forward.y = 0.0f;
    forward = glm::length(forward) < 0.00001f ? engine::Vector3(0.0f) : glm::normalize(forward);
    const engine::Quaternion rotation =
        glm::length(forward) > 0.0f ? engine::math::LookRotation(forward) : engine::math::Identity();
    engine::GameObject* go = engine::Instantiate(*tmpl, position, rotation);
    auto* bullet = go->GetComponent<EnemyBulletBehavior>();
    if (!bullet) {
        engine::Log::Error("[Enemy Bullet] The template '" + prefab + "' has no enemy bullet");
        engine::Destroy(go);
        return nullptr;
    }
    bullet->Init(damage, speed, selfDestroyDistance);
    return bullet;
}

void EnemyBulletBehavior::Init(float damageValue, float speedValue, float destroyDistance) {
    damage = damageValue;
    speed = speedValue;
    selfDestroyDistance = destroyDistance;
    distanceTraveled = 0.0f;
    flightTime = 0.0f;
    spent = false;
    gameObject()->SetActive(true);
    // Written as a negation so that NaN is refused along with 0 and negative speeds.
    if (!(speed > 0.0f)) {
        engine::Log::Error("[Enemy Bullet] A bullet needs a speed above 0, got " + std::to_string(speed));
        Finish();
    }
}

void EnemyBulletBehavior::FixedUpdate() {
    if (spent) return;
    const float dt = engine::Time::fixedDeltaTime();
    Move(speed * dt);
    flightTime += dt;
    // This also ends a bullet without a range limit. The flag is tested again because Move may
    // already have finished the bullet.
    if (!spent && flightTime >= MaxLifetime) Finish();
}

void EnemyBulletBehavior::Move(float step) {
    // Sweeping before moving keeps a fast bullet from jumping over a thin target: at speed 50 and
    // a step of 0.02 s it covers a whole unit at once.
    if (Sweep(transform()->forward(), step)) return;
    transform()->SetPosition(transform()->position() + transform()->forward() * step);
    if (selfDestroyDistance == Unlimited) return;
    // Distance is counted in whole steps, so a bullet can pass its range by a part of one: with a
    // range of 10 and steps of 0.6 it ends at 10.2.
    distanceTraveled += step;
    if (selfDestroyDistance <= distanceTraveled) Finish();
}

// Returns true when a hit has used up the bullet, and the caller must then not move it. Otherwise
// the start position is restored and the move is left to the caller.
bool EnemyBulletBehavior::Sweep(engine::Vector3 direction, float distance) {
    if (distance <= 0.0f || glm::length(direction) < 0.00001f) return false;
    const uint32_t mask = (1u << PlayerLayer()) | (1u << ObstacleLayer());
    const engine::Vector3 start = transform()->position();
    for (const engine::RaycastHit& hit :
         engine::Physics::RaycastAll(start, direction, distance, mask, engine::QueryTriggerInteraction::Collide)) {
        transform()->SetPosition(hit.point);  // where the hit particle plays
        if (OnHit(hit.collider)) return true;
    }
    transform()->SetPosition(start);
    return false;
}

void EnemyBulletBehavior::OnTriggerEnter(engine::Collider* other) {
    if (!spent) OnHit(other);
}

bool EnemyBulletBehavior::HitPlayer(engine::Collider* other) {
    if (!other || other->gameObject()->layer() != PlayerLayer()) return false;
    CharacterBehaviour* player = other->GetComponentInParent<CharacterBehaviour>();
    if (!player) return false;
    // A player who takes no damage still uses up the bullet; only the hit particle is left out.
    if (player->TakeDamage(damage)) PlayAt(kPlayerHitHash, transform()->position());
    return true;
}

bool EnemyBulletBehavior::OnHit(engine::Collider* other) {
    // On a bullet that is already spent this reports true, which also stops a sweep that is still
    // going through its hits.
    if (spent || !other) return spent;
    if (HitPlayer(other)) {
        Finish();
        return true;
    }
    // Solid obstacles stop the bullet; trigger volumes on that layer do not.
    if (other->gameObject()->layer() == ObstacleLayer() && !other->isTrigger()) {
        PlayAt(kWallHitHash, transform()->position());
        Finish();
        return true;
    }
    return false;
}

void EnemyBulletBehavior::Finish() {
    // The other methods check this flag, so a callback that comes in before the object is gone has
    // no further effect.
    spent = true;
    engine::Destroy(gameObject());
}
