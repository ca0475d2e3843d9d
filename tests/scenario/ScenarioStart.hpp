#pragma once
// The shipped game started from scene 0 to the camp on screen, through the login screen, with its files in
// a folder made afresh: for benchmarks that start whole games one after another in one process.
#include <filesystem>
#include <string>

#include "ScenarioLogin.hpp"
#include "content/Game.hpp"

namespace scenario {

// False when the camp did not come.
inline bool StartShippedGameToCamp(const std::string& dataDir) {
    engine::Loop::Reset();
    engine::Loop::Configure(engine::LoopConfig{true, 1.0 / 60.0});
    std::filesystem::remove_all(dataDir);
    std::filesystem::create_directories(dataDir);
    engine::Application::SetPersistentDataPath(dataDir);
    content::Install(std::string(HOLDOUT_SOURCE_DIR) + "/content");
    engine::SceneManager::LoadScene(0);
    engine::Loop::Frame();
    return PassLoginScreen() && WaitForTheCampToShow();
}

}  // namespace scenario
