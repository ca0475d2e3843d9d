#pragma once
// The camp scene's manager: 60 frames per second, the inventory loaded again when the camp starts, and
// the day or night sky. In automatic mode the sky follows the device's clock, checked once a minute.
#include "engine/core/Component.hpp"
#include "engine/core/Routine.hpp"
#include "engine/fx/Light.hpp"
#include "engine/fx/Lighting.hpp"
#include "engine/fx/SkyController.hpp"

class MainSceneManager : public engine::Component {
public:
    static constexpr int TargetFrameRate = 60;
    static constexpr float AutoCheckSeconds = 60.0f;
    static constexpr float DayBonfireIntensity = 0.2f;
    static constexpr float NightBonfireIntensity = 2.0f;

    // --- hooks
    void Awake() override;   // Instance = this; the frame rate
    void Start() override;   // InventoryManager::Load (idempotent)
    void Update() override;  // the automatic check
    void OnDestroy() override;

    // --- operations
    // Puts up the requested sky and the bonfire's light, then refreshes the environment lighting three
    // physics steps later.
    void SwitchSky(bool IsDay);

    // --- read-only
    static MainSceneManager* Instance();
    // 06:00 to 18:59 is day.
    static bool IsDayHour(int hour);
    // The sky the automatic mode wants now.
    static bool IsDayNow();

    // --- editor fields and state
    bool SkyAuto = true;
    engine::Ref<engine::SkyController> SkyboxController_Day;
    engine::Ref<engine::SkyController> SkyboxController_Night;
    engine::Ref<engine::Light> BonfireLight;
    float NowTime = 0.0f;  // seconds since the last automatic check

private:
    engine::Routine SkySwitch(bool isDay);
};
