/*
 * A click asks ADManager for an advert with this component as owner; the reward it pays raises
 * OnAddGoldEvent.
 */
#include "online/ads/AD_ButtonEvent.hpp"

#include "online/ads/ADManager.hpp"

void AD_ButtonEvent::Awake() {
    SelfButton = GetComponent<engine::ui::Button>();
    if (SelfButton) SelfButton->onClick.Add(this, [this] { OnClick(); });
}

void AD_ButtonEvent::OnClick() {
    ADManager::Show(this, [this] { AddGoldAction(); });
}

void AD_ButtonEvent::AddGoldAction() { OnAddGoldEvent.Invoke(); }
