/*
 * Mirrors the haptic setting. A click changes only the setting, and the StateChanged event then
 * updates isActive and redraws.
 */
#include "raid/settings/SettingsHapticToggleButton.hpp"

#include "framework/haptic/Haptic.hpp"
#include "raid/ui/widgets/ButtonSound.hpp"

void SettingsHapticToggleButton::OnEnable() {
    // Read afresh because changes made while the button was disabled were not heard.
    isActive = Corvane::Haptic::IsActive();
    Redraw();
    stateListener = Corvane::Haptic::StateChanged().Add(this, [this](bool state) {
        isActive = state;
        Redraw();
    });
}

void SettingsHapticToggleButton::OnDisable() { Corvane::Haptic::StateChanged().Remove(stateListener); }

void SettingsHapticToggleButton::OnClick() {
    Corvane::Haptic::SetIsActive(!isActive);
    ButtonSound::Play();
}
