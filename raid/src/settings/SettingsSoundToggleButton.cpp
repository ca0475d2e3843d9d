/*
 * Switches one audio type, or all of them when universal, between volume 0 and 1. A click sets the
 * volumes, and the VolumeChanged listener rereads the state and redraws.
 */
#include "raid/settings/SettingsSoundToggleButton.hpp"

#include "framework/audio/AudioController.hpp"
#include "raid/ui/widgets/ButtonSound.hpp"

void SettingsSoundToggleButton::Init() {
    if (!universal) return;
    availableAudioTypes.clear();
    for (int i = 0; i < Corvane::kAudioTypeCount; ++i) availableAudioTypes.push_back(Corvane::AudioType(i));
}

void SettingsSoundToggleButton::OnEnable() {
    ReadState();
    volumeListener = Corvane::AudioController::VolumeChanged().Add(this, [this](Corvane::AudioType changed, float) {
        if (universal || changed == type) ReadState();
    });
}

void SettingsSoundToggleButton::OnDisable() { Corvane::AudioController::VolumeChanged().Remove(volumeListener); }

void SettingsSoundToggleButton::ReadState() {
    if (universal) {
        // The universal button shows active only if every type is. One silent type turns it off,
        // and the next click then sets all types to 1.
        isActive = true;
        for (Corvane::AudioType t : availableAudioTypes)
            if (!Corvane::AudioController::IsAudioTypeActive(t)) isActive = false;
    } else {
        isActive = Corvane::AudioController::IsAudioTypeActive(type);
    }
    Redraw();
}

void SettingsSoundToggleButton::OnClick() {
    isActive = !isActive;
    // Fixed before the loop, because a volume change can run ReadState and rewrite isActive while
    // other types are still to be set.
    const float volume = isActive ? 1.0f : 0.0f;
    if (universal) {
        for (Corvane::AudioType t : availableAudioTypes) Corvane::AudioController::SetVolume(t, volume);
    } else {
        Corvane::AudioController::SetVolume(type, volume);
    }
    ButtonSound::Play();
}
