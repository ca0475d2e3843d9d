// One raid frame with 50 enemies of the shipped kinds chasing and attacking the player: machines, agents,
// animators, sensors, rigs, bullets and grenades, the physics step and the UI layout of their health bars.
#include <benchmark/benchmark.h>

#include "content/Game.hpp"
#include "engine/assets/AssetDatabase.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/LayerMask.hpp"
#include "engine/core/Templates.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/CapsuleCollider.hpp"
#include "framework/tween/Tween.hpp"
#include "raid/characters/CharacterBehaviour.hpp"
#include "raid/enemy/BaseEnemyBehavior.hpp"
#include "raid/enemy/EnemiesDatabase.hpp"
#include "raid/navigation/NavMeshController.hpp"

namespace {

using namespace engine;

// A 120 x 120 m yard with 80 crates, the player in the middle and 50 enemies around at 8 to 30 m.
CharacterBehaviour* Yard() {
    Loop::Reset();
    Loop::Configure(LoopConfig{true, 1.0 / 60.0});
    Random::InitState(11);
    content::Install(HOLDOUT_SOURCE_DIR "/content");
    GameObject* host = GameObject::Create("[Initializer]");
    DontDestroyOnLoad(host);
    host->AddComponent<Corvane::Tween>()->Init(600, 60, 60, false);

    GameObject* level = GameObject::Create("[LEVEL]");
    auto block = [&](Vector3 pos, Vector3 size, const char* layer) {
        GameObject* go = GameObject::Create("block", level->transform());
        go->SetLayer(LayerMask::NameToLayer(layer));
        go->transform()->SetPosition(pos);
        go->AddComponent<BoxCollider>()->SetSize(size);
    };
    block({0, -0.5f, 0}, {120, 1, 120}, "Ground");
    for (int i = 0; i < 80; ++i) {
        const Vector3 at(Random::Range(-55.f, 55.f), 1, Random::Range(-55.f, 55.f));
        if (glm::length(at) > 6.0f) block(at, {Random::Range(1.f, 3.f), 2, Random::Range(1.f, 3.f)}, "Obstacle");
    }
    NavMeshController::Init(level);
    NavMeshController::NavMeshSurface()->BuildNavMesh();
    NavMeshController::ForceActivation();

    GameObject* player = GameObject::Create("[CHARACTER]");
    player->SetLayer(LayerMask::NameToLayer("Player"));
    auto* capsule = player->AddComponent<CapsuleCollider>();
    capsule->SetIsTrigger(true);
    capsule->SetCenter({0, 1, 0});
    auto* character = player->AddComponent<CharacterBehaviour>();
    CharacterStats stats;
    stats.health = 1 << 30;  // the fight goes on for as long as it is measured
    character->SetStats(stats);
    character->Init();
    character->Activate(false);

    auto* database = AssetDatabase::TryGet<EnemiesDatabase>("EnemiesDatabase");
    const EnemyType kinds[] = {EnemyType::Pistol, EnemyType::BatMelee, EnemyType::Shotguner, EnemyType::Sniper,
                               EnemyType::Cowboy, EnemyType::Grenader, EnemyType::Rifle};
    for (int i = 0; i < 50; ++i) {
        const EnemyData* data = database->GetEnemyData(kinds[i % 7]);
        const float angle = float(i) * 0.7f, distance = Random::Range(8.f, 30.f);
        const Vector3 at(std::cos(angle) * distance, 0, std::sin(angle) * distance);
        GameObject* go = Instantiate(*Templates::Find(data->prefab), at, math::Identity(), level->transform());
        auto* enemy = go->GetComponent<BaseEnemyBehavior>();
        enemy->SetEnemyData(data, i % 5 == 0);
        enemy->Init();
        enemy->SetHasTakenDamage(true);  // every one of them is after the player from the start
    }
    Loop::RunSeconds(3.0);  // into the fight: chasing, aiming, bullets in the air
    return character;
}

void RaidFrame50Enemies(benchmark::State& state) {
    CharacterBehaviour* character = Yard();
    const float before = character->CurrentHealth();
    for (auto _ : state) Loop::Frame();
    state.counters["damage taken"] = double(before - character->CurrentHealth());
    state.counters["enemies"] = double(FindObjectsOfType<BaseEnemyBehavior>().size());
    Loop::Reset();
}
BENCHMARK(RaidFrame50Enemies)->Unit(benchmark::kMillisecond)->Iterations(600)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
