#pragma once
// A walled 40 x 40 m floor with its navigation mesh built, the player standing on it, and enemies of any
// kind made in code: the kind's behaviour and machine, an agent, the capsule, a body and a vision
// sensor. No animator: tests raise the animation events themselves, so every step is theirs to time.
#include <memory>
#include <string>
#include <vector>

#include "EngineTest.hpp"
#include "engine/core/LayerMask.hpp"
#include "engine/core/Templates.hpp"
#include "engine/nav/NavMeshAgent.hpp"
#include "engine/nav/NavMeshSurface.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/CapsuleCollider.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/RangeSensor.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/physics/SphereCollider.hpp"
#include "framework/floatingtext/FloatingTextController.hpp"
#include "framework/tween/Tween.hpp"
#include "raid/characters/CharacterBehaviour.hpp"
#include "raid/enemy/BaseEnemyBehavior.hpp"
#include "raid/enemy/EnemyBulletBehavior.hpp"
#include "raid/navigation/NavMeshController.hpp"

namespace enemy_test {

inline int Layer(const char* name) { return engine::LayerMask::NameToLayer(name); }

// Every text the "Hit" kind was asked to show.
inline std::vector<std::string>& ShownTexts() {
    static std::vector<std::string> texts;
    return texts;
}

class CountingText final : public Corvane::FloatingTextBaseBehavior {
public:
    void Activate(const std::string& text, float, engine::Color) override {
        ShownTexts().push_back(text);
        Disable();
    }
};

// Stats that make a quick fight in a small room.
inline EnemyStats QuickStats() {
    EnemyStats s;
    s.hp = 100.0f;
    s.visionRange = 8.0f;
    s.attackDistance = 5.0f;
    s.fleeDistance = 0.0f;
    s.damage = {10, 10};
    s.aimDuration = 0.2f;
    s.moveSpeed = 6.0f;
    s.patrollingSpeed = 3.0f;
    s.patrollingIdleDuration = 0.5f;
    s.preferedDistanceToPlayer = 0.3f;
    s.eliteHealthMult = 2.0f;
    s.eliteDamageMult = 1.5f;
    return s;
}

class EnemyFixture : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ShownTexts().clear();
        engine::GameObject* host = engine::GameObject::Create("[Initializer]");
        engine::DontDestroyOnLoad(host);
        host->AddComponent<Corvane::Tween>()->Init(300, 30, 30, false);

        level = engine::GameObject::Create("[LEVEL]");
        Block("floor", {0, -0.5f, 0}, {40, 1, 40}, "Ground");
        NavMeshController::Init(level);
        NavMeshController::NavMeshSurface()->BuildNavMesh();
        NavMeshController::ForceActivation();

        engine::GameObject* player = engine::GameObject::Create("[CHARACTER]");
        player->SetLayer(Layer("Player"));
        auto* capsule = player->AddComponent<engine::CapsuleCollider>();
        capsule->SetIsTrigger(true);
        capsule->SetCenter({0, 1, 0});
        character = player->AddComponent<CharacterBehaviour>();
        CharacterStats stats;
        stats.health = 100;
        character->SetStats(stats);
        character->Init();
        character->Activate(false);
        PlacePlayer({0, 0, 15});
    }
    void TearDown() override {
        ShownTexts().clear();
        EngineTest::TearDown();
    }

    // A box collider on `layer` (solid), under the level.
    engine::GameObject* Block(const std::string& name, engine::Vector3 position, engine::Vector3 size,
                              const char* layer) {
        engine::GameObject* go = engine::GameObject::Create(name, level->transform());
        go->SetLayer(Layer(layer));
        go->transform()->SetPosition(position);
        go->AddComponent<engine::BoxCollider>()->SetSize(size);
        return go;
    }
    void PlacePlayer(engine::Vector3 position) { character->transform()->SetPosition(position); }

    // The "Hit" floating-text kind, counting what it is asked to show.
    void InstallHitTexts() {
        engine::GameObject* go = engine::GameObject::Create("[Floating Texts]");
        auto* controller = go->AddComponent<Corvane::FloatingTextController>();
        controller->floatingTextCases.emplace_back(
            "Hit", engine::ObjectTemplate{"Hit", [](engine::Transform* parent) {
                                              engine::GameObject* text = engine::GameObject::Create("Hit", parent);
                                              text->AddComponent<CountingText>();
                                              return text;
                                          }});
        controller->Init();
    }

    // The bare object of an enemy: agent, capsule, body, vision sensor on a child, a ragdoll bone.
    engine::GameObject* EnemyObject(const std::string& name, engine::Vector3 position) {
        engine::GameObject* go = engine::GameObject::Create(name, level->transform());
        go->SetLayer(Layer("Enemy"));
        go->SetTag("Enemy");
        go->transform()->SetPosition(position);
        auto* agent = go->AddComponent<engine::NavMeshAgent>();
        agent->SetSpeed(6.0f);
        agent->SetAcceleration(60.0f);
        auto* capsule = go->AddComponent<engine::CapsuleCollider>();
        capsule->SetCenter({0, 1, 0});
        auto* body = go->AddComponent<engine::Rigidbody>();
        body->SetIsKinematic(true);
        body->SetUseGravity(false);
        engine::GameObject* bone = engine::GameObject::Create("Spine", go->transform());
        bone->SetLayer(RagdollBehavior::RagdollLayer);
        bone->transform()->SetLocalPosition({0, 1, 0});
        bone->AddComponent<engine::Rigidbody>()->SetMass(70.0f);
        bone->AddComponent<engine::CapsuleCollider>();
        return go;
    }

    // An enemy of kind T driven by machine M, given `data` (kept by the fixture), ready to Init.
    template <class T, class M>
    T* Spawn(engine::Vector3 position, const EnemyStats& stats = QuickStats(), bool elite = false,
             std::vector<engine::Vector3> patrol = {}, EnemyType type = EnemyType::Pistol) {
        engine::GameObject* go = EnemyObject("enemy", position);
        engine::GameObject* eye = engine::GameObject::Create("Vision", go->transform());
        auto* sensor = eye->AddComponent<engine::RangeSensor>();
        sensor->SetPulseInterval(0.0f);
        sensor->SetDetectsOnLayers(1u << Layer("Player"));
        T* enemy = nullptr;
        {
            engine::BuildScope scope;
            enemy = go->AddComponent<T>();
            enemy->PlayerDetector = sensor;
            Configure(enemy);
            go->AddComponent<M>();
        }
        auto& data = records.emplace_back(std::make_unique<EnemyData>());
        data->enemyType = type;
        data->stats = stats;
        enemy->SetEnemyData(data.get(), elite);
        enemy->SetPatrollingPoints(std::move(patrol));
        return enemy;
    }
    // Kind-specific editor fields a test sets before the enemy wakes.
    virtual void Configure(BaseEnemyBehavior*) {}

    // A bullet template: a small trigger sphere with the enemy bullet.
    template <class B = EnemyBulletBehavior>
    static void RegisterBullet(const std::string& name) {
        engine::Templates::Register(name, [name](engine::Transform* parent) {
            engine::GameObject* go = engine::GameObject::Create(name, parent);
            go->SetLayer(Layer("Bullet"));
            auto* sphere = go->AddComponent<engine::SphereCollider>();
            sphere->SetRadius(0.1f);
            sphere->SetIsTrigger(true);
            go->AddComponent<B>();
            return go;
        });
    }

    template <class T>
    static std::vector<T*> Live() {
        return engine::FindObjectsOfType<T>();
    }

    engine::GameObject* level = nullptr;
    CharacterBehaviour* character = nullptr;
    std::vector<std::unique_ptr<EnemyData>> records;
};

}  // namespace enemy_test
