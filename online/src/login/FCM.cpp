/*
 * Stops scaled time while a panel is shown and offers two ways out: quitting, or a coroutine that
 * first reaches the configured scene, then logs out, then closes the panel. LoginManager opens it
 * on compliance code 1100.
 */
#include "online/login/FCM.hpp"

#include "engine/core/Application.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/core/Time.hpp"
#include "online/login/LoginManager.hpp"

namespace {

bool InScene(const std::string& name) {
    if (name.empty()) return true;  // no scene to go back to: switch where the player is
    engine::Scene* active = engine::SceneManager::GetActiveScene();
    return active && active->name() == name;
}

}  // namespace

void FCM::Awake() {
    if (FarmCanvasGroup) FarmCanvasGroup->blocksRaycasts = false;
    if (切换账号Button) 切换账号Button->onClick.Add(this, [this] { 切换账号(); });
    if (退出游戏Button) 退出游戏Button->onClick.Add(this, [this] { 退出游戏(); });
    gameObject()->SetActive(false);
}

void FCM::Open() {
    engine::Time::SetTimeScale(0.0f);
    if (FarmCanvasGroup) FarmCanvasGroup->blocksRaycasts = true;
    gameObject()->SetActive(true);
    SaveGameEvent.Invoke();
}

void FCM::Close() {
    engine::Time::SetTimeScale(1.0f);
    if (FarmCanvasGroup) FarmCanvasGroup->blocksRaycasts = false;
    // Listeners last for one opening: Open raises the event and Close removes them, so whoever
    // wants to save at the next opening has to add itself again.
    SaveGameEvent.Clear();
    gameObject()->SetActive(false);
}

void FCM::退出游戏() { engine::Application::Quit(); }

void FCM::切换账号() {
    if (FarmCanvasGroup) FarmCanvasGroup->blocksRaycasts = false;
    StartCoroutine(Switching());
}

// An empty or already active SceneName means no load and no wait: the logout runs at once.
// Otherwise the scale goes back to 1 before the load, and the active scene is polled every 0.1 s.
engine::Routine FCM::Switching() {
    if (!InScene(SceneName)) {
        engine::Time::SetTimeScale(1.0f);
        engine::SceneManager::LoadScene(SceneName);
    }
    while (!InScene(SceneName)) co_await engine::WaitForSeconds{0.1f};
    if (LoginManager* login = LoginManager::instance()) {
        login->Logout();  // SDK log out and compliance exit, ID cleared
        login->IsLoginEvent.Invoke(false);
    }
    Close();
}
