#pragma once
// Switches one kind of sound (or every kind, when universal) between full volume and silence. It shows
// the stored volumes and follows their changes, so two toggles of one kind stay in step.
#include <vector>

#include "framework/audio/AudioType.hpp"
#include "raid/settings/SettingsToggleButtonBase.hpp"

class SettingsSoundToggleButton : public SettingsToggleButtonBase {
public:
    void OnEnable() override;
    void OnDisable() override;

    void Init() override;
    void OnClick() override;

    // Editor fields.
    bool universal = false;
    Corvane::AudioType type = Corvane::AudioType::Sound;

private:
    // Active when the volume of its type (or of every type) is on.
    void ReadState();

    std::vector<Corvane::AudioType> availableAudioTypes;
    engine::ListenerId volumeListener = 0;
};
