/*
 * Lists the supply bundles as reused rows on a fading panel and defines when the daily limit
 * applies. The limit rests on a saved day stamp that a row writes after granting its bundle.
 * Closing hides the rows and saves the inventory once the fade has ended.
 */
#include "camp/supply/SupplyAdUI.hpp"

#include "CampSounds.hpp"
#include "ScreenSupport.hpp"
#include "camp/scene/LocalClock.hpp"
#include "engine/storage/KeyValueSave.hpp"

namespace {

engine::Ref<SupplyAdUI>& Live() { return camp_screen::Live<SupplyAdUI>(); }

}  // namespace

SupplyAdUI* SupplyAdUI::Instance() { return Live().get(); }

std::string SupplyAdUI::Today() {
    const LocalTime now = LocalClock::Now();
    // No padding and no year: 5 March gives "3-5".
    return std::to_string(now.month) + "-" + std::to_string(now.day);
}

// Both conditions must hold: a claim stamped today and a GetAllCost above DailyLimitWorth. At or
// below that worth, further claims on the same day go through.
bool SupplyAdUI::DailyLimitReached(const InventoryManager& inventory) {
    return engine::KeyValueSave::HasKey(IsGetKey) && engine::KeyValueSave::Load<std::string>(IsGetKey, "") == Today() &&
           inventory.GetAllCost() > DailyLimitWorth;
}

void SupplyAdUI::Awake() {
    Live() = this;
    panel_.group = SelfCanvasGroup;
    panel_.frames = Frames;
    panel_.HideNow();
    camp_screen::Bind(ExitButton, this, &SupplyAdUI::Exit);
}

void SupplyAdUI::OnDestroy() {
    if (Live().get() == this) Live() = {};
}

void SupplyAdUI::Open() {
    camp_screen::HideRows(SupplyAdUI_Items);
    for (size_t i = 0; i < SupplyAdClasses.size(); ++i) {
        SupplyAdUI_Item* row = camp_screen::RowAt(ContentFrame.get(), ItemPrefab, SupplyAdUI_Items, int(i), "Supply");
        if (!row) break;
        row->LoadAD(SupplyAdClasses[i]);
    }
    panel_.Open(*this);
}

void SupplyAdUI::Exit() {
    camp_sounds::Play("buttonSound");
    // Rows hide with the frames: a reward that comes later finds its row gone.
    panel_.Close(*this, [this] {
        camp_screen::HideRows(SupplyAdUI_Items);
        if (InventoryManager* inventory = InventoryManager::Instance()) inventory->Save();
    });
}
