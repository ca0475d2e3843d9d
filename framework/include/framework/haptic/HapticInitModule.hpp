#pragma once
// The start-up module of the vibration service: { "type": "HapticInitModule", "verboseLogging": false }.
#include "framework/init/InitModule.hpp"

namespace Corvane {

class HapticInitModule final : public InitModule {
public:
    static constexpr RegisterModuleAttribute Registration{"Haptic", false, 0};

    const char* ModuleName() const override { return "Haptic"; }
    void Read(engine::AssetReader& reader) override;
    void CreateComponent() override;

    bool verboseLogging = false;
};

}  // namespace Corvane
