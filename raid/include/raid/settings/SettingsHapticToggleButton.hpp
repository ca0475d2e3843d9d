#pragma once
// Switches vibration on and off. It never flips its own picture: it redraws when the vibration service
// announces its new state.
#include "raid/settings/SettingsToggleButtonBase.hpp"

class SettingsHapticToggleButton : public SettingsToggleButtonBase {
public:
    void OnEnable() override;
    void OnDisable() override;

    void Init() override {}
    void OnClick() override;

private:
    engine::ListenerId stateListener = 0;
};
