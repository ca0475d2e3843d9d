// Scenes with many root objects: unloading one, and destroying one root among many. Raid scenes hold
// thousands of roots (pooled bullets, crates, walls), so each destroy must not cost a pass over them.
#include <benchmark/benchmark.h>

#include "engine/core/Engine.hpp"

namespace {

void UnloadSceneWithRoots(benchmark::State& state) {
    engine::Loop::Reset();
    const int n = int(state.range(0));
    engine::SceneManager::ClearBuildList();
    const int empty = engine::SceneManager::AddToBuildList("Empty", [](engine::Scene&) {});
    const int full = engine::SceneManager::AddToBuildList("Roots", [n](engine::Scene&) {
        for (int i = 0; i < n; ++i) engine::GameObject::Create("root");
    });
    for (auto _ : state) {
        state.PauseTiming();
        engine::SceneManager::LoadScene(full);
        engine::Loop::Frame();
        state.ResumeTiming();
        engine::SceneManager::LoadScene(empty);
        engine::Loop::Frame();
    }
    state.SetItemsProcessed(state.iterations() * n);
    engine::SceneManager::ClearBuildList();
    engine::Loop::Reset();
}
BENCHMARK(UnloadSceneWithRoots)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// One root made and destroyed at once beside `n` others: the cost of a single destroy.
void DestroyOneRootAmong(benchmark::State& state) {
    engine::Loop::Reset();
    const int n = int(state.range(0));
    std::vector<engine::GameObject*> others;
    for (int i = 0; i < n; ++i) others.push_back(engine::GameObject::Create("root"));
    size_t next = 0;
    for (auto _ : state) {
        // Destroys roots from all over the list, not only the newest.
        engine::DestroyImmediate(others[next]);
        others[next] = engine::GameObject::Create("root");
        next = (next * 7919 + 1) % others.size();
    }
    state.SetItemsProcessed(state.iterations());
    engine::Loop::Reset();
}
BENCHMARK(DestroyOneRootAmong)->Arg(1000)->Arg(100000)->Unit(benchmark::kMicrosecond);

}  // namespace
