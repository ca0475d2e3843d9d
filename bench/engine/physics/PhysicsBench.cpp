// Scene queries and the fixed step over a raid-sized map: a 200 x 200 m floor with 300 box obstacles.
#include <benchmark/benchmark.h>

#include "engine/core/Engine.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/physics/SphereCollider.hpp"

namespace {

using namespace engine;

// Resets the loop and reseeds before building, so each benchmark here starts from the same layout.
// The floor's top lies at y = 0 (centre -0.5, height 1) and the boxes stand on it, from 0 to 2.
void Map() {
    Loop::Reset();
    Random::InitState(7);
    GameObject* floor = GameObject::Create("floor");
    floor->SetLayer(8);
    floor->transform()->SetPosition({0, -0.5f, 0});
    floor->AddComponent<BoxCollider>()->SetSize({200, 1, 200});
    for (int i = 0; i < 300; ++i) {
        GameObject* box = GameObject::Create("box");
        box->SetLayer(6);
        // Braced lists evaluate left to right, so x is drawn before z whatever the compiler. An
        // extra draw anywhere in this loop would shift the whole layout after it.
        box->transform()->SetPosition({Random::Range(-95.f, 95.f), 1, Random::Range(-95.f, 95.f)});
        box->transform()->SetRotation(math::Euler(0, Random::Range(0.f, 90.f), 0));
        box->AddComponent<BoxCollider>()->SetSize({Random::Range(1.f, 4.f), 2, Random::Range(1.f, 4.f)});
    }
    // The query benchmarks run no frame after this, so the new positions must reach the physics
    // here.
    Physics::SyncTransforms();
}

// 10,000 sight-line rays of up to 50 m at chest height, the way guns and enemies cast them.
void Raycast10k(benchmark::State& state) {
    Map();
    std::vector<std::pair<Vector3, Vector3>> rays;
    for (int i = 0; i < 10000; ++i) {
        // A heading anywhere in the full circle. The slope of -0.02 drops a ray about 1 m over its
        // 50 m, so from y = 1 it ends near floor level.
        float a = Random::Range(0.f, 6.2831853f);
        rays.emplace_back(Vector3(Random::Range(-90.f, 90.f), 1, Random::Range(-90.f, 90.f)),
                          Vector3(std::cos(a), -0.02f, std::sin(a)));
    }
    int hits = 0;
    // The mask 0x148 has bits 8, 6 and 3 set, which takes in the floor on layer 8 and the boxes on
    // layer 6.
    for (auto _ : state)
        for (auto& [o, d] : rays) hits += bool(Physics::Raycast(o, d, 50, 0x148));
    benchmark::DoNotOptimize(hits);
    state.SetItemsProcessed(state.iterations() * int64_t(rays.size()));
    Loop::Reset();
}
BENCHMARK(Raycast10k)->Unit(benchmark::kMillisecond);

// The centres run along x from -99 to 99 ten times over while z climbs from -99 to -79.2. For i =
// 457, x is 57 * 2 - 99 = 15 and z is 45 * 0.2 - 99 = -90.
void OverlapSphere1k(benchmark::State& state) {
    Map();
    size_t found = 0;
    for (auto _ : state)
        for (int i = 0; i < 1000; ++i)
            found += Physics::OverlapSphere({float(i % 100) * 2 - 99, 1, float(i / 10) * 0.2f - 99}, 5).size();
    benchmark::DoNotOptimize(found);
    state.SetItemsProcessed(state.iterations() * 1000);
    Loop::Reset();
}
BENCHMARK(OverlapSphere1k)->Unit(benchmark::kMillisecond);

// Gives the movers' trigger contacts a receiver, so the callbacks are part of the measured frame.
struct Listener : Component {
    void OnTriggerStay(Collider*) override { ++stays; }
    int stays = 0;
};

// One frame with one fixed step: 200 moving trigger spheres (bullets, enemies) among the obstacles.
void StepWithMovingTriggers(benchmark::State& state) {
    Map();
    // Set after Map, which resets the loop.
    Loop::Configure(LoopConfig{true, 0.02});
    std::vector<Transform*> movers;
    for (int i = 0; i < 200; ++i) {
        GameObject* go = GameObject::Create("mover");
        go->transform()->SetPosition({Random::Range(-90.f, 90.f), 1, Random::Range(-90.f, 90.f)});
        auto* c = go->AddComponent<SphereCollider>();
        c->SetRadius(0.5f);
        c->SetIsTrigger(true);
        go->AddComponent<Listener>();
        movers.push_back(go->transform());
    }
    Loop::Frame();
    float t = 0;
    for (auto _ : state) {
        t += 0.02f;
        // Each mover goes 0.1 m a frame while its heading turns 0.02 rad, a circle of about 5 m
        // radius, so it stays near its start however long the run. Adding i to the angle spreads
        // the headings.
        for (size_t i = 0; i < movers.size(); ++i)
            movers[i]->Translate({std::sin(t + float(i)) * 0.1f, 0, std::cos(t + float(i)) * 0.1f}, Space::World);
        Loop::Frame();
    }
    Loop::Reset();
}
BENCHMARK(StepWithMovingTriggers)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
