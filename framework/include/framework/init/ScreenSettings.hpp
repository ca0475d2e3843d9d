#pragma once
// The screen start-up module: sets the screen's sleep time-out. The frame-rate fields are kept as data;
// nothing chooses a frame rate from them yet.
#include "engine/core/Application.hpp"
#include "engine/core/Screen.hpp"
#include "framework/init/InitModule.hpp"

namespace Corvane {

enum class AllowedFrameRates { Rate30 = 30, Rate60 = 60, Rate90 = 90, Rate120 = 120 };

class ScreenSettings final : public InitModule {
public:
    static constexpr RegisterModuleAttribute Registration{"Screen Settings", false, 0};

    const char* ModuleName() const override { return "Screen Settings"; }
    void Read(engine::AssetReader& reader) override;
    void CreateComponent() override;

    bool setFrameRateAutomatically = false;
    AllowedFrameRates defaultFrameRate = AllowedFrameRates::Rate60;
    AllowedFrameRates batterySaveFrameRate = AllowedFrameRates::Rate30;
    int sleepTimeout = engine::Screen::NeverSleep;
};

}  // namespace Corvane
