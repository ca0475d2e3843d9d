/*
 * Prepares the start of a run for login tests: the platform reads as Android and an empty
 * "Loading" scene is active. A test installs a platform SDK and then calls Make(), which builds
 * the login holder with its compliance panel as a child and hooks counters to its events. The
 * tests read those counters, and toasts picked out of the log, to see where a login led.
 * ShowToasts() has to run before Toasts(), because a queued toast is posted only as frames run.
 */
#pragma once
// A LoginManager with its compliance panel, on a device that says it is Android, and what it raised.
#include <string>
#include <vector>

#include "EngineTest.hpp"
#include "engine/assets/AssetDatabase.hpp"
#include "engine/core/BuildScope.hpp"
#include "engine/device/NativeToast.hpp"
#include "engine/ui/UI.hpp"
#include "online/login/FCM.hpp"
#include "online/login/LoginManager.hpp"

struct LoginFixture : EngineTest {
    void SetUp() override {
        EngineTest::SetUp();
        engine::Application::SetPlatform(engine::RuntimePlatform::Android);
        engine::SceneManager::AddToBuildList("Loading", [](engine::Scene&) {});
        engine::SceneManager::AddToBuildList("Camp", [](engine::Scene&) {});
        engine::SceneManager::LoadScene("Loading");
        // The scene change takes effect in a frame, so one is run before a holder is built.
        engine::Loop::Frame();
    }
    // Each call points `login` and `fcm` at the newest holder and its panel, while the counters
    // run on. A test that needs an earlier holder must keep its own pointer.
    LoginManager* Make(SDKPlatform platform = SDKPlatform::Vossik) {
        engine::BuildScope scope;
        engine::GameObject* root = engine::GameObject::Create("LoginManager");
        login = root->AddComponent<LoginManager>();
        login->Platform = platform;
        login->Vossik_clientId = "client-7";
        login->Vossik_clientToken = "token-very-secret";
        engine::GameObject* panel = engine::ui::CreateUIObject("FCM", root->transform());
        auto* group = panel->AddComponent<engine::ui::CanvasGroup>();
        fcm = panel->AddComponent<FCM>();
        // Switching account ends in this scene. It is the active one after SetUp, so a switch made
        // there needs no load.
        fcm->SceneName = "Loading";
        fcm->FarmCanvasGroup = group;
        fcm->切换账号Button = engine::ui::CreateUIObject("切换账号Button", panel->transform())->AddComponent<engine::ui::Button>();
        fcm->退出游戏Button = engine::ui::CreateUIObject("退出游戏Button", panel->transform())->AddComponent<engine::ui::Button>();
        login->_FCM = fcm;
        login->OpenGameEvent.Add([this] { ++opened; });
        login->IsLoginEvent.Add([this](bool in) { loginEvents.push_back(in); });
        login->SwitchAccount.Add([this] { ++switched; });
        return login;
    }
    // Every native toast posted so far, in order (they show one a frame at the most, so frames are run).
    std::vector<std::string> Toasts() {
        std::vector<std::string> shown;
        // The prefix is 15 characters long, which substr skips. The whole log is read, so toasts
        // pile up until the log is cleared.
        for (const auto& line : engine::Log::Lines())
            if (line.text.rfind("[Native Toast] ", 0) == 0) shown.push_back(line.text.substr(15));
        return shown;
    }
    void ShowToasts() {
        // The cap of 400 frames ends the wait if the queue does not drain.
        for (int i = 0; i < 400 && engine::NativeToast::queued() > 0; ++i) engine::Loop::Frame();
        engine::Loop::Frame();
    }

    LoginManager* login = nullptr;
    FCM* fcm = nullptr;
    int opened = 0;
    int switched = 0;
    std::vector<bool> loginEvents;
};
