// One frame with many live components: the per-frame cost of the object model itself.
#include <benchmark/benchmark.h>

#include "engine/core/Engine.hpp"

namespace {

// The empty body leaves only the cost of reaching Update.
struct EmptyUpdate : engine::Component {
    void Update() override {}
};
struct Idle : engine::Component {};

void FrameWithComponents(benchmark::State& state) {
    engine::Loop::Reset();
    const int n = int(state.range(0));
    for (int i = 0; i < n; ++i) {
        auto* go = engine::GameObject::Create("c");
        go->AddComponent<EmptyUpdate>();
        go->AddComponent<Idle>();  // costs nothing per frame
    }
    // Kept out of the timed loop so that one-off start work is not measured.
    engine::Loop::Frame();  // Start
    for (auto _ : state) engine::Loop::Frame();
    // Counts n objects a frame, not their 2n components, so the rates for 1000 and 10000 compare
    // directly.
    state.SetItemsProcessed(state.iterations() * n);
    engine::Loop::Reset();
}
BENCHMARK(FrameWithComponents)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

void CreateAndDestroy(benchmark::State& state) {
    engine::Loop::Reset();
    for (auto _ : state) {
        for (int i = 0; i < 100; ++i) {
            auto* go = engine::GameObject::Create("c");
            go->AddComponent<EmptyUpdate>();
            engine::GameObject::Create("child", go->transform());
            engine::Destroy(go);
        }
        // Timed with the creation, so work that Destroy leaves to the frame is counted and does
        // not pile up between passes.
        engine::Loop::Frame();
    }
    // One item is a parent with its child: 100 a pass, though 200 objects are created.
    state.SetItemsProcessed(state.iterations() * 100);
    engine::Loop::Reset();
}
BENCHMARK(CreateAndDestroy)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
