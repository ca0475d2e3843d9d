/*
 * A click opens the configured url and plays the button sound.
 */
#include "raid/settings/SettingsLinkButton.hpp"

#include "engine/device/Links.hpp"
#include "raid/ui/widgets/ButtonSound.hpp"

void SettingsLinkButton::OnClick() {
    engine::Links::Open(url);
    ButtonSound::Play();
}
