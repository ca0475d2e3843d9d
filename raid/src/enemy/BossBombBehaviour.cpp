/*
 * A bomb that tumbles while it flies, swells once it is down and then bursts over a sphere. The
 * thrower calls Init first and OnPlaced when the flight ends; OnPlaced starts a scale tween whose
 * completion calls Explode. Explode hurts the players in range, tells the boss whether it hit one,
 * and destroys the bomb's object.
 */
#include "raid/enemy/BossBombBehaviour.hpp"

#include <algorithm>
#include <vector>

#include "KillCase.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/LayerMask.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/Time.hpp"
#include "engine/core/Transform.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/Physics.hpp"
#include "framework/audio/AudioClips.hpp"
#include "framework/audio/AudioController.hpp"
#include "framework/core/NameHash.hpp"
#include "framework/particles/ParticlesController.hpp"
#include "framework/tween/Ease.hpp"
#include "framework/tween/TransformTweenCases.hpp"
#include "raid/camera/CameraController.hpp"
#include "raid/characters/CharacterBehaviour.hpp"
#include "raid/enemy/BossBomberBehaviour.hpp"

namespace {

const int32_t kHitParticle = Corvane::NameHash("Boss Bomb Hit");
const int32_t kExplosionParticle = Corvane::NameHash("Boss Bomb Explosion");
const int32_t kRadiusParticle = Corvane::NameHash("Boss Bomb Radius");

// Gives null for an unregistered hash, so callers test the result before they use it.
Corvane::ParticleCasePtr PlayAt(int32_t hash, engine::Vector3 at) {
    if (!Corvane::ParticlesController::HasParticle(hash)) return nullptr;
    Corvane::ParticleCasePtr effect = Corvane::ParticlesController::PlayParticle(hash);
    if (effect) effect->SetPosition(at);
    return effect;
}

}  // namespace

void BossBombBehaviour::Init(BossBomberBehaviour* boss, float bombDuration, float bombDamage, float bombRadius) {
    bossEnemyBehaviour = boss;
    duration = bombDuration;
    damage = bombDamage;
    radius = bombRadius;
    isPlaced = false;
    exploded = false;
    transform()->SetLocalScale(engine::Vector3(1.0f));
    transform()->SetRotation(engine::math::Euler(engine::Random::Range(0.0f, 360.0f), engine::Random::Range(0.0f, 360.0f),
                                                 engine::Random::Range(0.0f, 360.0f)));
}

void BossBombBehaviour::Update() {
    if (isPlaced) return;
    engine::Transform* t = transform();
    // TumbleRate is in degrees per second. The turn is about the bomb's current right axis in
    // world space, hence the multiplication on the left.
    t->SetRotation(glm::angleAxis(glm::radians(engine::Time::deltaTime() * TumbleRate), t->right()) * t->rotation());
}

// The completion callback holds a bare this, so the tween must not outlive the bomb.
void BossBombBehaviour::OnDestroy() { KillCase(swellCase); }

void BossBombBehaviour::OnPlaced() {
    if (isPlaced) return;
    isPlaced = true;
    const engine::Vector3 at = transform()->position();
    PlayAt(kHitParticle, at);
    if (Corvane::ParticleCasePtr ring = PlayAt(kRadiusParticle, at)) ring->SetDuration(duration);
    KillCase(swellCase);
    // The tween is also the fuse. CubicIn keeps most of the growth for the end: at half the
    // duration only 0.5^3 = 0.125 of it has happened.
    swellCase = Corvane::TransformTweenCases::DOScale(transform(), SwellScale, duration)
                    ->SetEasing(Corvane::Ease::Type::CubicIn)
                    ->OnComplete([this] { Explode(); });
}

void BossBombBehaviour::Explode() {
    if (exploded) return;
    exploded = true;
    const engine::Vector3 at = transform()->position();
    const int playerLayer = engine::LayerMask::NameToLayer("Player");
    // A player carries several colliders: each player is hurt once.
    std::vector<CharacterBehaviour*> hurt;
    // The query takes in all layers and triggers; the layer test below then picks out the player.
    // Damage is the same anywhere inside the radius.
    for (engine::Collider* collider : engine::Physics::OverlapSphere(at, radius, ~0u, engine::QueryTriggerInteraction::Collide)) {
        engine::GameObject* go = collider ? collider->gameObject() : nullptr;
        if (!go || go->layer() != playerLayer) continue;
        auto* player = go->GetComponentInParent<CharacterBehaviour>();
        if (!player || std::find(hurt.begin(), hurt.end(), player) != hurt.end()) continue;
        hurt.push_back(player);
        player->TakeDamage(damage);
        Zarn::CameraController::Shake();
    }
    PlayAt(kExplosionParticle, at);
    if (Corvane::AudioClips* clips = Corvane::AudioController::AudioClips(); clips && clips->explode)
        Corvane::AudioController::PlaySound(clips->explode, 1.0f, 1.0f);
    // The boss may be gone by now, so its reference is tested. This call comes before Destroy
    // because the boss reads the bomb's position.
    if (BossBomberBehaviour* boss = bossEnemyBehaviour.get()) boss->OnBombExploded(this, !hurt.empty());
    engine::Destroy(gameObject());
}
