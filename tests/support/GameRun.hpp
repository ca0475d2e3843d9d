#pragma once
// The shipped game started headless as `holdout --headless` starts it (scene 0, the loading screen, the
// camp), and the way into a raid that map selection takes: the map, difficulty and raid time written to
// the key-value file, then the map's scene loaded.
#include <memory>
#include <string>

#include "EngineTest.hpp"
#include "content/Game.hpp"
#include "engine/core/Application.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/sdk/ManualPlatformSdk.hpp"
#include "engine/storage/KeyValueSave.hpp"
#include "framework/loading/GameLoading.hpp"

class GameRun : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Application::SetPersistentDataPath(TempDir());
        engine::PlatformSdk::SetInstance(std::make_unique<engine::ManualPlatformSdk>());
        content::Install(std::string(HOLDOUT_SOURCE_DIR) + "/content");
        engine::SceneManager::LoadScene(0);
        engine::Loop::Frame();
        bool finished = false;
        Corvane::GameLoading::OnLoadingFinished().Add([&finished] { finished = true; });
        engine::Loop::RunUntil([&finished] { return finished; }, 600);
        ASSERT_TRUE(finished) << "the camp was never reached";
    }

    // What map selection stores before it loads the map's scene.
    static void StoreRaidLaunch(int worldIndex, int difficulty, int gameOverTime) {
        engine::KeyValueSave::Save("WorldIndex", int32_t(worldIndex));
        engine::KeyValueSave::Save("DifficultyIndex", int32_t(difficulty));
        engine::KeyValueSave::Save("GameOverTime", int32_t(gameOverTime));
    }
    // Loads a scene of the build list; it is up once this returns.
    static void Enter(int sceneIndex) {
        engine::SceneManager::LoadScene(sceneIndex);
        engine::Loop::Frame();
    }
    static const engine::Scene* Active() { return engine::SceneManager::GetActiveScene(); }
};
