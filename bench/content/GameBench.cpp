// The whole game as a player runs it, headless: start-up to the camp through the login screen; one frame of
// the town raid scene with the player, 50 enemies fighting it, bullets, the loot containers and the HUD; and, with a display
// (xvfb-run), the same frame drawn at 1280x720 with its draw calls.
// Aims: start-up work under 50 ms beyond the loading's 2.0 s floor; a raid frame under 1 ms on one core.
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

#include <benchmark/benchmark.h>

#include "ScenarioStart.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Screen.hpp"
#include "engine/gl/Graphics.hpp"
#include "engine/gl/Window.hpp"
#include "engine/storage/KeyValueSave.hpp"
#include "raid/characters/CharacterBehaviour.hpp"
#include "raid/controllers/GameController.hpp"
#include "raid/enemy/BaseEnemyBehavior.hpp"
#include "raid/enemy/EnemiesDatabase.hpp"
#include "raid/enemy/EnemyController.hpp"
#include "raid/level/ActiveRoom.hpp"

namespace {

constexpr int kTownScene = 2;
constexpr int kEnemies = 50;

void StartToCamp() {
    const auto dir = std::filesystem::temp_directory_path() / "holdout-bench-game";
    if (!scenario::StartShippedGameToCamp(dir.string())) std::abort();
}

void StartupToCamp(benchmark::State& state) {
    double gameSeconds = 0;
    for (auto _ : state) {
        StartToCamp();
        gameSeconds = engine::Time::unscaledTime();
    }
    state.counters["gameSecondsToCamp"] = gameSeconds;
    engine::Loop::Reset();
}
BENCHMARK(StartupToCamp)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

// Into the town on easy as the launch leaves it, until the level is up; then enemies of every kind near
// the player up to kEnemies, all after it, and three seconds into the fight.
void IntoTheTownFight() {
    StartToCamp();
    engine::KeyValueSave::Save("GameOverTime", int32_t(900));
    engine::KeyValueSave::Save("WorldIndex", int32_t(0));
    engine::KeyValueSave::Save("DifficultyIndex", int32_t(0));
    engine::SceneManager::LoadScene(kTownScene);
    engine::Loop::Frame();
    engine::Loop::RunUntil(
        [] {
            std::this_thread::yield();
            return GameController::IsGameActive();
        },
        50'000'000);
    CharacterBehaviour* player = CharacterBehaviour::GetBehaviour();
    EnemiesDatabase* database = EnemyController::Database();
    if (!player || !database) std::abort();
    CharacterStats stats;
    stats.health = 1 << 30;  // the fight goes on for as long as it is measured
    player->SetStats(stats);
    const EnemyType kinds[] = {EnemyType::Pistol, EnemyType::BatMelee, EnemyType::Shotguner, EnemyType::Sniper,
                               EnemyType::Cowboy, EnemyType::Grenader, EnemyType::Rifle};
    const engine::Vector3 centre = player->transform()->position();
    for (int i = int(ActiveRoom::GetAliveEnemies().size()); i < kEnemies; ++i) {
        const float angle = float(i) * 0.7f, distance = 8.0f + float(i % 12) * 2.0f;
        EnemyEntityData entity;
        entity.EnemyType = kinds[i % 7];
        entity.Position = centre + engine::Vector3(std::cos(angle) * distance, 0, std::sin(angle) * distance);
        entity.IsElite = i % 5 == 0;
        if (BaseEnemyBehavior* enemy = ActiveRoom::SpawnEnemy(database->GetEnemyData(entity.EnemyType), entity, true))
            enemy->SetHasTakenDamage(true);
    }
    engine::Loop::RunSeconds(3.0);
}

void WholeRaidFrame50Enemies(benchmark::State& state) {
    IntoTheTownFight();
    for (auto _ : state) engine::Loop::Frame();
    state.counters["enemies"] = double(ActiveRoom::GetAliveEnemies().size());
    engine::Loop::Reset();
}
BENCHMARK(WholeRaidFrame50Enemies)->Unit(benchmark::kMicrosecond)->MinTime(3.0);

// Needs a display; without one the case says so and measures nothing.
void RenderedRaidFrame1280x720(benchmark::State& state) {
    engine::gl::WindowOptions options;
    options.hidden = true;
    options.vsync = false;
    if (!std::getenv("DISPLAY") || !engine::gl::Window::Open(options) || !engine::gl::Graphics::Start()) {
        state.SkipWithError("no display: run under xvfb-run");
        return;
    }
    engine::Screen::SetSize(1280, 720);
    IntoTheTownFight();
    if (!engine::gl::Graphics::isStarted() && !engine::gl::Graphics::Start()) std::abort();
    for (auto _ : state) engine::Loop::Frame();
    state.counters["drawCalls"] = engine::gl::Graphics::drawCallsLastFrame();
    state.counters["enemies"] = double(ActiveRoom::GetAliveEnemies().size());
    engine::Loop::Reset();
    engine::gl::Graphics::Stop();
    engine::gl::Window::Close();
}
BENCHMARK(RenderedRaidFrame1280x720)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);

}  // namespace

BENCHMARK_MAIN();
