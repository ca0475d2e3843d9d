/*
 * Common part of the buttons that open a link from the ads settings, which LinkOf picks out. Init
 * hides the button if ads are not initialized or the link is empty.
 */
#include "raid/settings/SettingsPolicyLinkButton.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/device/Links.hpp"
#include "engine/ui/EventSystem.hpp"
#include "framework/monetization/AdsManager.hpp"
#include "raid/ui/widgets/ButtonSound.hpp"

void SettingsPolicyLinkButton::Init() {
    const Corvane::AdsSettings* settings = Corvane::AdsManager::Settings();
    url = settings ? LinkOf(*settings) : std::string();
    if (!Corvane::AdsManager::IsInitialized() || url.empty()) gameObject()->SetActive(false);
}

void SettingsPolicyLinkButton::OnClick() {
    if (url.empty()) return;
    engine::Links::Open(url);
    ButtonSound::Play();
}

void SettingsPolicyLinkButton::Select() {
    isSelected = true;
    if (SelectsButtonFirst())
        if (engine::ui::Button* b = Button()) b->Select();
    if (engine::ui::EventSystem* events = engine::ui::EventSystem::current()) {
        // Clearing first makes the next call a real change even if this object was already
        // selected.
        events->SetSelectedGameObject(nullptr);
        events->SetSelectedGameObject(gameObject());
    }
}

void SettingsPolicyLinkButton::Deselect() {
    isSelected = false;
    // Clears the selection whichever object holds it, so the old button must be deselected before
    // the next is selected.
    if (engine::ui::EventSystem* events = engine::ui::EventSystem::current()) events->SetSelectedGameObject(nullptr);
}
