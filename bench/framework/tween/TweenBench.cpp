// The tween engine's per-frame cost: one pass of a holder over many running cases.
#include <benchmark/benchmark.h>

#include "engine/core/Engine.hpp"
#include "framework/tween/Tween.hpp"
#include "framework/tween/TransformTweenCases.hpp"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

Corvane::TweensHolder& StartEngine(int capacity) {
    engine::Loop::Reset();
    auto* host = engine::GameObject::Create("[Initializer]");
    host->AddComponent<Corvane::Tween>()->Init(capacity, 30, 0, false);
    return *Corvane::Tween::Tweens()[0];
}

// Transform cases: each step eases and writes a local position.
void AdvanceTransformCases(benchmark::State& state) {
    const int n = int(state.range(0));
    Corvane::TweensHolder& holder = StartEngine(n);
    for (int i = 0; i < n; ++i) {
        auto* t = engine::GameObject::Create("box")->transform();
        Corvane::TransformTweenCases::DOLocalMove(t, engine::Vector3(float(i), 1, 2), 1e6f)
            ->SetEasing(Corvane::Ease::Type::CubicInOut);
    }
    for (auto _ : state) holder.Update(kFrame, kFrame);
    state.SetItemsProcessed(state.iterations() * n);
    engine::Loop::Reset();
}
BENCHMARK(AdvanceTransformCases)->Arg(10000)->Unit(benchmark::kMicrosecond);

// Value cases: the engine's own overhead with a trivial callback.
void AdvanceFloatCases(benchmark::State& state) {
    const int n = int(state.range(0));
    Corvane::TweensHolder& holder = StartEngine(n);
    float sink = 0.0f;
    for (int i = 0; i < n; ++i) Corvane::Tween::DoFloat(0, 1, 1e6f, [&sink](float v) { sink += v; });
    for (auto _ : state) holder.Update(kFrame, kFrame);
    benchmark::DoNotOptimize(sink);
    state.SetItemsProcessed(state.iterations() * n);
    engine::Loop::Reset();
}
BENCHMARK(AdvanceFloatCases)->Arg(10000)->Unit(benchmark::kMicrosecond);

// Churn: a thousand short delayed calls finishing and being replaced every frame among 10,000.
void StartAndFinishCases(benchmark::State& state) {
    Corvane::TweensHolder& holder = StartEngine(12000);
    for (int i = 0; i < 9000; ++i) Corvane::Tween::DoFloat(0, 1, 1e6f, [](float) {});
    for (int i = 0; i < 1000; ++i) Corvane::Tween::DelayedCall(kFrame * 0.5f, [] {});
    for (auto _ : state) {
        holder.Update(kFrame, kFrame);
        for (int i = 0; i < 1000; ++i) Corvane::Tween::DelayedCall(kFrame * 0.5f, [] {});
    }
    state.SetItemsProcessed(state.iterations() * 10000);
    engine::Loop::Reset();
}
BENCHMARK(StartAndFinishCases)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
