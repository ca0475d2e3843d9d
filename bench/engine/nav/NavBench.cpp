// Navigation over a raid-sized map: a 200 x 200 m floor with 300 box obstacles.
#include <benchmark/benchmark.h>

#include "engine/core/Engine.hpp"
#include "engine/nav/NavMesh.hpp"
#include "engine/nav/NavMeshAgent.hpp"
#include "engine/nav/NavMeshSurface.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/Physics.hpp"

namespace {

using namespace engine;

NavMeshSurface* Map() {
    Loop::Reset();
    Random::InitState(7);
    GameObject* level = GameObject::Create("[LEVEL]");
    auto block = [&](Vector3 pos, Vector3 size, float yaw, int layer) {
        GameObject* go = GameObject::Create("block", level->transform());
        go->SetLayer(layer);
        go->transform()->SetPosition(pos);
        go->transform()->SetRotation(math::Euler(0, yaw, 0));
        go->AddComponent<BoxCollider>()->SetSize(size);
    };
    block({0, -0.5f, 0}, {200, 1, 200}, 0, 8);
    for (int i = 0; i < 300; ++i)
        block({Random::Range(-95.f, 95.f), 1, Random::Range(-95.f, 95.f)},
              {Random::Range(1.f, 4.f), 2, Random::Range(1.f, 4.f)}, Random::Range(0.f, 90.f), 6);
    auto* surface = level->AddComponent<NavMeshSurface>();
    surface->collectObjects = CollectObjects::Children;
    surface->layerMask = 1u << 8 | 1u << 6;
    surface->settings.voxelSize = 0.2f;  // the raid's settings
    surface->settings.minRegionArea = 2.0f;
    return surface;
}

// The whole build as the worker runs it (collection included), at the raid's voxel size.
void NavMeshBuild200m300Boxes(benchmark::State& state) {
    NavMeshSurface* surface = Map();
    for (auto _ : state) surface->BuildNavMesh();
    state.counters["polygons"] = double(surface->navMeshData()->polygonCount());
    state.counters["tiles"] = double(surface->navMeshData()->tileCount());
    Loop::Reset();
}
BENCHMARK(NavMeshBuild200m300Boxes)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

// One frame of 200 agents crossing the map among the obstacles and each other.
void CrowdUpdate200Agents(benchmark::State& state) {
    NavMeshSurface* surface = Map();
    surface->BuildNavMesh();
    std::vector<NavMeshAgent*> agents;
    for (int i = 0; i < 200; ++i) {
        GameObject* go = GameObject::Create("agent");
        const Vector3 from(Random::Range(-90.f, 90.f), 0, Random::Range(-90.f, 90.f));
        go->transform()->SetPosition(from);
        auto* a = go->AddComponent<NavMeshAgent>();
        a->SetDestination({-from.x, 0, -from.z});  // the far side: nobody arrives while measured
        agents.push_back(a);
    }
    Loop::RunFrames(30);  // paths found, everyone under way
    for (auto _ : state) Loop::Frame();
    state.SetItemsProcessed(state.iterations() * int64_t(agents.size()));
    Loop::Reset();
}
BENCHMARK(CrowdUpdate200Agents)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
