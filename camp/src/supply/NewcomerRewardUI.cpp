/*
 * Offers the newcomer reward when it awakes, unless the saved key exists. Exit writes that key
 * whether or not the reward was taken, so leaving the panel also ends the offer for good.
 */
#include "camp/supply/NewcomerRewardUI.hpp"

#include "CampSounds.hpp"
#include "ScreenSupport.hpp"
#include "camp/supply/SupplyAdUI.hpp"
#include "engine/storage/KeyValueSave.hpp"

void NewcomerRewardUI::Awake() {
    panel_.group = SelfCanvasGroup;
    camp_screen::Bind(取消Button, this, &NewcomerRewardUI::Exit);
    if (engine::KeyValueSave::HasKey(SupplyAdUI::NewcomerRewardKey)) {
        panel_.HideNow();
        gameObject()->SetActive(false);
        return;
    }
    panel_.Open(*this);
}

void NewcomerRewardUI::Exit() {
    camp_sounds::Play("buttonSound");
    panel_.Close(*this, [this] { gameObject()->SetActive(false); });
    engine::KeyValueSave::Save(SupplyAdUI::NewcomerRewardKey, true);
}
