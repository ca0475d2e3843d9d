#include "engine/assets/AssetDatabase.hpp"
#include "engine/assets/DataLibrary.hpp"
#include "engine/ui/Button.hpp"
#include "framework/init/Initializer.hpp"
#include "framework/init/ProjectInitSettings.hpp"
#include "framework/loading/LoadingGraphics.hpp"
#include "onlineservices/OnlineServices.hpp"
#include "scenes/Scenes.hpp"
#include "ui/Widgets.hpp"

namespace content {

namespace {

void BuildInitializer() {
    // The event system sits under the initializer, so it stays for the whole run with it.
    engine::GameObject* root = engine::GameObject::Create("Initializer");
    auto* events = engine::GameObject::Create("EventSystem", root->transform())->AddComponent<engine::ui::EventSystem>();
    // Gamepad presses reach buttons through their tags, and the arrows steer the character: the event
    // system's own focus moves and submits would click a pressed button twice and wander while walking.
    events->sendNavigationEvents = false;
    auto* initializer = root->AddComponent<Corvane::Initializer>();
    initializer->initSettings = engine::AssetDatabase::Get<Corvane::ProjectInitSettings>("ProjectInitSettings");
    initializer->eventSystem = events;
    initializer->MainData = engine::AssetDatabase::Get<engine::DataLibrary>("MainData");
}

void BuildLoadingScreen() {
    using engine::Color;
    engine::GameObject* root = ui::Canvas("Loading Screen", 500);
    auto* fade = root->AddComponent<engine::ui::CanvasGroup>();
    ui::Panel(ui::Stretch("Background", root->transform()), Color(0.07f, 0.08f, 0.07f, 1.0f), true);
    engine::ui::Text* text = ui::Label(
        ui::Rect("Loading Text", root->transform(), {0.5f, 0.0f}, {0.0f, 240.0f}, {1000.0f, 90.0f}), "", 44.0f);
    auto* login = ui::Button("VossikButton", root->transform(), {0.5f, 0.5f}, {0.0f, -160.0f}, {560.0f, 130.0f}, "登录");
    auto* second = ui::Button("QQButton", root->transform(), {0.5f, 0.5f}, {0.0f, -330.0f}, {560.0f, 130.0f}, "其他方式登录");
    // The second way in has no service behind it here: shown, as the screen asks, but greyed out.
    second->SetInteractable(false);
    auto* logout =
        ui::Button("LoginOutButton", root->transform(), {1.0f, 1.0f}, {-40.0f, -60.0f}, {300.0f, 100.0f}, "退出登录");
    logout->gameObject()->SetActive(false);

    auto* screen = root->AddComponent<Corvane::LoadingGraphics>();
    screen->VossikButton = login;
    screen->QQButton = second;
    screen->LoginOutButton = logout;
    screen->loadingText = text;
    screen->backgroundImage = fade;
    screen->canvasScaler = root->GetComponent<engine::ui::CanvasScaler>();
    screen->IsVossik = PlatformLoginAtStart();
}

}  // namespace

void BuildLoadingScene(engine::Scene&) {
    BuildInitializer();
    BuildOnlineServices();
    BuildLoadingScreen();
}

}  // namespace content
