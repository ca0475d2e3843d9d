/*
 * Loads the inventory at scene start and swaps the day and night skies. While SkyAuto is on,
 * Update adds up frame time and, once AutoCheckSeconds have passed, asks the local clock which sky
 * is due; other callers use SwitchSky directly. Both ways end in the SkySwitch coroutine, which
 * also sets the bonfire and refreshes the environment lighting.
 */
#include "camp/scene/MainSceneManager.hpp"

#include "camp/scene/LocalClock.hpp"
#include "engine/core/Application.hpp"
#include "engine/core/Loop.hpp"
#include "engine/core/Time.hpp"
#include "raid/inventory/InventoryManager.hpp"

namespace {

engine::Ref<MainSceneManager>& Live() {
    static engine::Ref<MainSceneManager> live = [] {
        engine::Loop::AddResetHook([] { Live() = {}; });
        return engine::Ref<MainSceneManager>();
    }();
    return live;
}

}  // namespace

void MainSceneManager::Awake() {
    Live() = this;
    engine::Application::SetTargetFrameRate(TargetFrameRate);
}

void MainSceneManager::Start() {
    if (InventoryManager* inventory = InventoryManager::Instance()) inventory->Load();
}

void MainSceneManager::OnDestroy() {
    if (Live().get() == this) Live() = {};
}

void MainSceneManager::Update() {
    if (!SkyAuto) {
        // Kept at zero while automatic mode is off, so turning it on starts a full interval.
        NowTime = 0.0f;
        return;
    }
    NowTime += engine::Time::deltaTime();
    if (NowTime < AutoCheckSeconds) return;
    SwitchSky(IsDayNow());
    NowTime = 0.0f;
}

void MainSceneManager::SwitchSky(bool IsDay) { StartCoroutine(SkySwitch(IsDay)); }

engine::Routine MainSceneManager::SkySwitch(bool isDay) {
    engine::SkyController* shown = (isDay ? SkyboxController_Day : SkyboxController_Night).get();
    engine::SkyController* hidden = (isDay ? SkyboxController_Night : SkyboxController_Day).get();
    if (hidden) hidden->gameObject()->SetActive(false);
    if (shown) {
        shown->gameObject()->SetActive(true);
        shown->UpdateSkyProperties();
    }
    if (engine::Light* fire = BonfireLight.get()) fire->intensity = isDay ? DayBonfireIntensity : NightBonfireIntensity;
    // The refresh comes three fixed updates after the swap, not in the same step.
    for (int i = 0; i < 3; ++i) co_await engine::WaitForFixedUpdate{};
    engine::Lighting::RefreshEnvironment();
}

MainSceneManager* MainSceneManager::Instance() { return Live().get(); }

// Both ends count: 6:00 to 18:59 is day, 19:00 to 5:59 is night.
bool MainSceneManager::IsDayHour(int hour) { return hour >= 6 && hour <= 18; }

bool MainSceneManager::IsDayNow() { return IsDayHour(LocalClock::Now().hour); }
