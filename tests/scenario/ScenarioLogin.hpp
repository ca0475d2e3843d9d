#pragma once
// Passes the start screen's platform login as a player does: one tap on the login button, replayed from
// tests/scenario/login.json (the fragment a headless run gives `holdout --script`), then frames until the
// camp is the active scene. The shipped local platform answers: no account yet, the login succeeds,
// compliance lets the player in.
//
//   content::Install(...); engine::SceneManager::LoadScene(0);
//   ASSERT_TRUE(scenario::PassLoginScreen());
//   ASSERT_TRUE(scenario::WaitForTheCampToShow());  // before pressing anything in the camp
#include <fstream>
#include <sstream>
#include <string>

#include "engine/core/Engine.hpp"
#include "engine/input/InputScript.hpp"
#include "engine/ui/RectTransformUtility.hpp"
#include "framework/loading/LoadingGraphics.hpp"

namespace scenario {

inline constexpr int kCampBuildIndex = 1;

// Starts the tap; it fires at its time since the engine started (the fragment's "time").
inline bool StartLoginScript() {
    engine::ui::RectTransformUtility::InstallScriptTargets();
    std::ifstream in(HOLDOUT_LOGIN_SCRIPT);
    std::stringstream text;
    text << in.rdbuf();
    return engine::InputScript::LoadText(text.str(), "login.json");
}

// Taps login and runs until the camp is up (false when it did not come within `maxFrames`).
inline bool PassLoginScreen(int maxFrames = 900) {
    if (!StartLoginScript()) return false;
    engine::Loop::RunUntil(
        [] {
            engine::Scene* scene = engine::SceneManager::GetActiveScene();
            return scene && scene->buildIndex() == kCampBuildIndex;
        },
        maxFrames);
    engine::Scene* scene = engine::SceneManager::GetActiveScene();
    return scene && scene->buildIndex() == kCampBuildIndex;
}

// After PassLoginScreen: runs until the loading screen has faded out and gone, so presses reach the camp.
inline bool WaitForTheCampToShow(int maxFrames = 600) {
    // Holds the loading screen once found and searches again only when it is gone: a search a frame walks
    // every object and was most of a start-up's measured work.
    engine::Ref<Corvane::LoadingGraphics> loading;
    auto gone = [&] {
        if (loading) return false;
        loading = engine::FindObjectOfType<Corvane::LoadingGraphics>(true);
        return !loading;
    };
    engine::Loop::RunUntil(gone, maxFrames);
    return gone();
}

}  // namespace scenario
