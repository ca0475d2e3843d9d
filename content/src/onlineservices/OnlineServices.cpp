// The online services of the start scene: built once, kept for the run. The account holder comes before
// the loading screen, which reaches for it when it wakes.
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "onlineservices/OnlineServices.hpp"
#include "online/ads/ADManager.hpp"
#include "online/ads/AdvertAccount.hpp"
#include "online/login/FCM.hpp"
#include "online/login/LoginManager.hpp"
#include "online/login/VossikSettings.hpp"
#include "scenes/Scenes.hpp"
#include "ui/Widgets.hpp"

namespace content {
namespace {

// The ADManager is created with or without an account asset. Without one its fields keep their own
// defaults and the error is logged.
void BuildAdverts() {
    auto* ads = engine::GameObject::Create("ADManager")->AddComponent<ADManager>();
    if (const AdvertAccount* account = AdvertAccount::Current()) {
        ads->AppId = account->AppId;
        ads->AppKey = account->AppKey;
        ads->Auto_rewardvideo = account->Auto_rewardvideo;
    } else {
        engine::Log::Error("[Online] There is no AdvertAccount asset: adverts will not load.");
    }
}

// The compliance panel: a dim layer that takes every press, its notice and two buttons.
FCM* BuildCompliancePanel(engine::Transform* holder) {
    engine::GameObject* canvas = ui::Canvas("FCM Canvas", 1000);
    // Hanging the canvas under the holder ties the panel to the LoginManager's object, so the two
    // are kept or destroyed together.
    canvas->transform()->SetParent(holder, false);
    engine::GameObject* panel = ui::Stretch("FCM", canvas->transform());
    ui::Panel(panel, engine::Color(0.0f, 0.0f, 0.0f, 0.85f), true);
    auto* group = panel->AddComponent<engine::ui::CanvasGroup>();
    ui::Label(ui::Rect("Notice", panel->transform(), {0.5f, 0.5f}, {0.0f, 220.0f}, {900.0f, 300.0f}),
              "根据防沉迷规定，您的账号当前无法进入游戏。", 48.0f);
    auto* fcm = panel->AddComponent<FCM>();
    fcm->SceneName = kLoadingSceneName;
    fcm->FarmCanvasGroup = group;
    fcm->切换账号Button =
        ui::Button("切换账号Button", panel->transform(), {0.5f, 0.5f}, {0.0f, -80.0f}, {560.0f, 130.0f}, "切换账号");
    fcm->退出游戏Button =
        ui::Button("退出游戏Button", panel->transform(), {0.5f, 0.5f}, {0.0f, -250.0f}, {560.0f, 130.0f}, "退出游戏");
    return fcm;
}

void BuildLogin() {
    const VossikSettings* settings = VossikSettings::Current();
    // Without settings no LoginManager object is made at all, so code that uses one has to cope
    // with its absence. PlatformLoginAtStart answers false in the same case.
    if (!settings) {
        engine::Log::Error("[Online] There is no VossikSettings asset: there is no platform login.");
        return;
    }
    engine::GameObject* root = engine::GameObject::Create("LoginManager");
    auto* login = root->AddComponent<LoginManager>();
    login->Apply(*settings);
    login->_FCM = BuildCompliancePanel(root->transform());
}

}  // namespace

// The two halves do not depend on each other: a missing asset in one is logged there and the other
// is still built.
void BuildOnlineServices() {
    BuildAdverts();
    BuildLogin();
}

// A missing settings asset counts as no platform login. That matches BuildLogin, which then
// creates no LoginManager, so the start screen does not wait for a login that cannot come.
bool PlatformLoginAtStart() {
    const VossikSettings* settings = VossikSettings::Current();
    return settings && settings->IsVossik;
}

}  // namespace content
