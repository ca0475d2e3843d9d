// The town raid: from its scene load to the raid being active (the map's navigation mesh built on the
// worker and landed), and the town's mesh build alone. Aim: under 0.5 s each.
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include <benchmark/benchmark.h>

#include "ScenarioStart.hpp"
#include "engine/core/Engine.hpp"
#include "engine/nav/NavMeshSurface.hpp"
#include "engine/storage/KeyValueSave.hpp"
#include "raid/controllers/GameController.hpp"
#include "raid/navigation/NavMeshController.hpp"

namespace {

constexpr int kTownScene = 2;

// The shipped game started headless up to the camp (through the login screen), with its files in a private folder.
void StartGame() {
    const auto dir = std::filesystem::temp_directory_path() / "holdout-bench-raid";
    if (!scenario::StartShippedGameToCamp(dir.string())) std::abort();
    engine::KeyValueSave::Save("WorldIndex", int32_t(0));
    engine::KeyValueSave::Save("DifficultyIndex", int32_t(0));
    engine::KeyValueSave::Save("GameOverTime", int32_t(900));
}

void EnterTownAndWait() {
    engine::SceneManager::LoadScene(kTownScene);
    engine::Loop::Frame();
    engine::Loop::RunUntil([] {
        std::this_thread::yield();
        return GameController::IsGameActive();
    }, 50'000'000);
}

void TownLoadToActive(benchmark::State& state) {
    StartGame();
    for (auto _ : state) {
        EnterTownAndWait();
        state.PauseTiming();
        engine::SceneManager::LoadScene(1);
        engine::Loop::Frame();
        state.ResumeTiming();
    }
    engine::Loop::Reset();
}
BENCHMARK(TownLoadToActive)->Unit(benchmark::kMillisecond)->UseRealTime();

void TownMeshBuild(benchmark::State& state) {
    StartGame();
    EnterTownAndWait();
    engine::NavMeshSurface* surface = NavMeshController::NavMeshSurface();
    for (auto _ : state) surface->BuildNavMesh();
    engine::Loop::Reset();
}
BENCHMARK(TownMeshBuild)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
