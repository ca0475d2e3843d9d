#pragma once
// The shipped game started headless as `holdout --headless` starts it (scene 0, the login and loading
// screen, the camp), and the way into a raid that map selection takes: the map, difficulty and raid time
// written to the key-value file, then the map's scene loaded.
#include <string>
#include <thread>

#include "EngineTest.hpp"
#include "ScenarioLogin.hpp"
#include "content/Game.hpp"
#include "engine/core/Application.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/storage/KeyValueSave.hpp"
#include "framework/loading/LoadingGraphics.hpp"
#include "raid/controllers/GameController.hpp"
#include "raid/inventory/InventoryManager.hpp"

class GameRun : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Application::SetPersistentDataPath(TempDir());
        content::Install(std::string(HOLDOUT_SOURCE_DIR) + "/content");
        engine::SceneManager::LoadScene(0);
        engine::Loop::Frame();
        ASSERT_TRUE(scenario::PassLoginScreen()) << "the camp was never reached";
        // The loading screen stays over the camp until it has faded out.
        engine::Loop::RunUntil([] { return engine::FindObjectOfType<Corvane::LoadingGraphics>() == nullptr; }, 600);
    }

    // What map selection stores before it loads the map's scene: the launch keys and the inventory.
    static void StoreRaidLaunch(int worldIndex, int difficulty, int gameOverTime) {
        if (InventoryManager* inventory = InventoryManager::Instance()) inventory->Save();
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
    // Runs frames until the raid scene's navigation mesh is built and play is on; false if it never is.
    static bool RunUntilTheRaidIsActive() {
        engine::Loop::RunUntil([] {
            std::this_thread::yield();
            return GameController::IsGameActive();
        }, 5'000'000);
        return GameController::IsGameActive();
    }
};
