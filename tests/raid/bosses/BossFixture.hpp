/*
 * Builds a working boss in code, so that tests can drive one without a scene. SetUp registers the
 * bomb, bullet and body templates by name, and Configure gives the enemy its collider, its muzzle
 * and the parts for its kind, with its prefab fields set to those same names. The templates
 * therefore have to be registered before a boss makes use of them. Bomber and Sniper share one set
 * of stats and differ in behaviour, state machine, enemy type and patrol; a test then steps the
 * loop with Run and reads the state with StateOf.
 */
#pragma once
// The enemies' floor with a bomber boss or a boss sniper made in code: its visible part, hit collider,
// shoot point, bomb or bullet template and laser segments. No animator: the tests raise the animation
// events (the landing, the bombs, the kick, the shot) themselves.
#include "../enemy/EnemyFixture.hpp"
#include "engine/core/Time.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "raid/enemy/BossBombBehaviour.hpp"
#include "raid/enemy/BossBomberBehaviour.hpp"
#include "raid/enemy/BossSniperBehavior.hpp"
#include "raid/enemy/BossSniperBulletBehavior.hpp"
#include "raid/states/BossSniperStateMachine.hpp"
#include "raid/states/BossStateMachine.hpp"

namespace boss_test {

using namespace enemy_test;
using engine::Vector3;

inline constexpr const char* kBomb = "Test Bomb";
inline constexpr const char* kBossBullet = "Test Boss Bullet";
inline constexpr const char* kBossBody = "Test Boss Body";

// Both damage numbers are 10, so one hit has a single possible result: the sniper's shot test
// expects the player at exactly 90 afterwards.
inline EnemyStats BossStats() {
    EnemyStats s = QuickStats();
    s.hp = 300.0f;
    s.visionRange = 16.0f;
    s.damage = {10, 10};
    return s;
}

class BossFixture : public EnemyFixture {
protected:
    void SetUp() override {
        EnemyFixture::SetUp();
        engine::Templates::Register(kBomb, [](engine::Transform* parent) {
            engine::GameObject* go = engine::GameObject::Create(kBomb, parent);
            go->AddComponent<BossBombBehaviour>();
            return go;
        });
        RegisterBullet<BossSniperBulletBehavior>(kBossBullet);
        engine::Templates::Register(kBossBody, [](engine::Transform* parent) {
            return engine::GameObject::Create(kBossBody, parent);
        });
    }

    // The common parts come first and the casts then add what one kind needs, so an enemy that is
    // neither boss gets the common parts alone. The muzzle is a child of the boss and turns with
    // it.
    void Configure(BaseEnemyBehavior* enemy) override {
        engine::GameObject* go = enemy->gameObject();
        engine::GameObject* hit = engine::GameObject::Create("Hit Collider", go->transform());
        hit->SetLayer(Layer("Enemy"));
        enemy->baseHitCollider = hit->AddComponent<engine::CapsuleCollider>();
        enemy->TrophyPrefab = kBossBody;
        enemy->tier = EnemyTier::Boss;
        engine::GameObject* muzzle = engine::GameObject::Create("Muzzle", go->transform());
        muzzle->transform()->SetLocalPosition({0, 2, 0.5f});
        if (auto* bomber = dynamic_cast<BossBomberBehaviour*>(enemy)) {
            graphics = engine::GameObject::Create("Graphics", go->transform());
            bomber->graphicsObject = {graphics};
            bomber->shootPointTransform = muzzle->transform();
            bomber->bulletPrefab = kBomb;
            bomber->yBombMovementCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
            bomber->attackDistanceMin = 4.0f;
            bomber->attackDistanceMax = 12.0f;
            bomber->kickDistance = 2.5f;
            bomber->hitCooldown = 2.0f;
            bomber->bombExplosionDuration = 1.0f;
            bomber->bombExplosionRadius = 2.0f;
            bomber->bombShakeDistance = 8.0f;
        }
        if (auto* sniper = dynamic_cast<BossSniperBehavior*>(enemy)) {
            // Lowered from 2 to 1, the height at which the laser test centres its walls, so a
            // level ray meets them.
            muzzle->transform()->SetLocalPosition({0, 1, 0.5f});
            sniper->shootingPoint = muzzle->transform();
            sniper->bulletPrefab = kBossBullet;
            sniper->bulletSpeed = 40.0f;
            // Layer gives an index and the mask wants bits: index 3 would become 8. The Enemy
            // layer, which holds the boss's own hit collider, is left out.
            sniper->collisionLayer = (1u << Layer("Obstacle")) | (1u << Layer("Player"));
            sniper->yellowAimingDuration = 0.2f;
            sniper->redAimingDuration = 0.1f;
            for (int i = 0; i < 3; ++i) {
                engine::GameObject* segment = engine::GameObject::Create("Laser", go->transform());
                sniper->laserRenderers.emplace_back(segment->AddComponent<engine::MeshRenderer>());
            }
        }
    }

    BossBomberBehaviour* Bomber(Vector3 at) {
        return Spawn<BossBomberBehaviour, BossStateMachine>(at, BossStats(), false, {}, EnemyType::BossBomber);
    }
    BossSniperBehavior* Sniper(Vector3 at, std::vector<Vector3> patrol) {
        return Spawn<BossSniperBehavior, BossSniperStateMachine>(at, BossStats(), false, std::move(patrol),
                                                                 EnemyType::BossSniper);
    }
    template <class E>
    static int StateOf(E* enemy) {
        return enemy->StateMachine()->GetCurentState();
    }
    static void Run(float seconds) { engine::Loop::RunSeconds(seconds); }

    // Set by Configure for a bomber; it stays null when the test spawns a sniper.
    engine::GameObject* graphics = nullptr;
};

}  // namespace boss_test
