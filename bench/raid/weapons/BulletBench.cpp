// The player's bullets in a busy fight: 300 in flight over a raid-sized map of 300 walls and 60 enemies,
// each sweeping its step's path every physics step and refired as soon as it stops.
#include <memory>

#include <benchmark/benchmark.h>

#include "engine/core/Engine.hpp"
#include "engine/core/LayerMask.hpp"
#include "engine/core/Templates.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/CapsuleCollider.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/physics/SphereCollider.hpp"
#include "framework/pool/Pool.hpp"
#include "raid/enemy/BaseEnemyBehavior.hpp"
#include "raid/weapons/PistolBulletBehavior.hpp"

namespace {

using namespace engine;

// Attack and the animator callback do nothing, so the enemies here are targets and not shooters.
class BenchEnemy final : public BaseEnemyBehavior {
public:
    void OnAnimatorCallback(EnemyCallbackType) override {}
    void Attack() override {}
};

// The fixed seed, drawn from in the same order, gives the same walls and enemies each time the
// benchmark function is entered, which keeps runs comparable.
void Map() {
    Random::InitState(11);
    for (int i = 0; i < 300; ++i) {
        GameObject* box = GameObject::Create("wall");
        box->SetLayer(LayerMask::NameToLayer("Obstacle"));
        box->transform()->SetPosition({Random::Range(-95.f, 95.f), 1, Random::Range(-95.f, 95.f)});
        box->AddComponent<BoxCollider>()->SetSize({Random::Range(1.f, 4.f), 2, Random::Range(0.2f, 4.f)});
    }
    // Static because the enemies are handed its address, which must stay valid after Map returns.
    static EnemyData record;
    record.stats.hp = 1e9f;
    for (int i = 0; i < 60; ++i) {
        BenchEnemy* enemy = nullptr;
        {
            // The scope closes before Init below, so collider, tag, layer and data are all in
            // place by then.
            BuildScope scope;
            GameObject* go = GameObject::Create("enemy");
            go->SetTag("Enemy");
            go->SetLayer(LayerMask::NameToLayer("Enemy"));
            go->transform()->SetPosition({Random::Range(-60.f, 60.f), 0, Random::Range(-60.f, 60.f)});
            auto* capsule = go->AddComponent<CapsuleCollider>();
            capsule->SetRadius(0.5f);
            capsule->SetCenter({0, 1, 0});
            enemy = go->AddComponent<BenchEnemy>();
            enemy->SetEnemyData(&record, false);
        }
        enemy->Init();
    }
    // Must be registered before the benchmark builds its pool, which dereferences the result of
    // Templates::Find directly.
    Templates::Register("Bench Bullet", [](Transform* parent) {
        GameObject* go = GameObject::Create("Bench Bullet", parent);
        go->SetLayer(LayerMask::NameToLayer("Bullet"));
        auto* sphere = go->AddComponent<SphereCollider>();
        sphere->SetIsTrigger(true);
        sphere->SetRadius(0.05f);
        go->AddComponent<PistolBulletBehavior>();
        return go;
    });
}

// Shots start at height 1 with a random heading about the vertical axis. The walls are 2 high and
// centred at 1, so a level shot meets them halfway up.
void Fire(Corvane::Pool& pool) {
    auto* bullet = pool.GetPooledComponent<PlayerBulletBehavior>();
    if (!bullet) return;
    bullet->transform()->SetPositionAndRotation({Random::Range(-60.f, 60.f), 1, Random::Range(-60.f, 60.f)},
                                                math::Euler(0, Random::Range(0.f, 360.f), 0));
    bullet->Init(10.0f, 40.0f, nullptr, 1.5f, true);
}

void BulletsInFlight300(benchmark::State& state) {
    Loop::Reset();
    Loop::Configure(LoopConfig{true, 0.02});  // one physics step a frame
    Map();
    Corvane::Pool pool(*Templates::Find("Bench Bullet"), "Bench Bullets");
    for (int i = 0; i < 300; ++i) Fire(pool);
    for (auto _ : state) {
        Loop::Frame();
        // A bullet that has stopped is inactive, which also makes it free for the pool to hand out
        // again. If 12 stopped in this frame, flying is 288 and Fire runs 12 times. The count goes
        // up even when Fire returns early, so the refill loop ends regardless.
        int flying = 0;
        for (GameObject* go : pool.pooledObjects()) flying += go->activeSelf() ? 1 : 0;
        for (; flying < 300; ++flying) Fire(pool);
    }
    // One item is one bullet carried through one frame.
    state.SetItemsProcessed(state.iterations() * 300);
    // The pool is emptied while the engine still holds its objects, before the reset.
    pool.Clear();
    Loop::Reset();
}
BENCHMARK(BulletsInFlight300)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
