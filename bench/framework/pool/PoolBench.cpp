// What taking an object from a pool costs: a linear walk over the instances to the first free one, and
// the registry's look-up by name hash.
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/core/Engine.hpp"
#include "framework/pool/Pool.hpp"
#include "framework/pool/PoolManager.hpp"

namespace {

engine::ObjectTemplate Bullet() {
    return engine::ObjectTemplate{"Bullet", [](engine::Transform* parent) {
                                      return engine::GameObject::Create("Bullet", parent);
                                  }};
}

// The pool holds n instances, all in use but the last: every take walks the whole list.
void TakeTheLastFreeInstance(benchmark::State& state) {
    engine::Loop::Reset();
    const int n = int(state.range(0));
    Corvane::Pool pool(Bullet());
    std::vector<engine::GameObject*> taken;
    for (int i = 0; i < n; ++i) taken.push_back(pool.GetPooledObject());
    engine::GameObject* last = taken.back();
    for (auto _ : state) {
        last->SetActive(false);
        benchmark::DoNotOptimize(pool.GetPooledObject());
    }
    state.SetItemsProcessed(state.iterations());
    pool.Clear();
    engine::Loop::Reset();
}
BENCHMARK(TakeTheLastFreeInstance)->Arg(10)->Arg(100)->Arg(1000);

// Finding one pool among many by name.
void FindAPoolByName(benchmark::State& state) {
    engine::Loop::Reset();
    const int n = int(state.range(0));
    std::vector<std::unique_ptr<Corvane::Pool>> pools;
    for (int i = 0; i < n; ++i) pools.push_back(std::make_unique<Corvane::Pool>(Bullet(), "pool " + std::to_string(i)));
    const std::string name = "pool " + std::to_string(n / 2);
    for (auto _ : state) benchmark::DoNotOptimize(Corvane::PoolManager::GetPoolByName(name));
    state.SetItemsProcessed(state.iterations());
    pools.clear();
    engine::Loop::Reset();
}
BENCHMARK(FindAPoolByName)->Arg(10)->Arg(200);

}  // namespace

BENCHMARK_MAIN();
