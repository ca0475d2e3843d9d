/*
 * One reward row: it shows a bundle, starts an advert on a click and grants the bundle when the
 * advert pays out. LoadAD advances loads_ and OnClick captures the number, so a reward arriving
 * after the row was refilled or hidden is dropped. GetAd checks the claim again, stores the items
 * or turns them into coins, saves, records the claim and closes the supply panel. The newcomer row
 * takes the same path with its own key.
 */
#include "camp/supply/SupplyAdUI_Item.hpp"

#include <limits>

#include "ScreenSupport.hpp"
#include "camp/supply/SupplyAdUI.hpp"
#include "engine/core/Log.hpp"
#include "engine/storage/KeyValueSave.hpp"
#include "framework/currency/CurrencyHelper.hpp"
#include "framework/messages/MessageUI.hpp"
#include "online/ads/ADManager.hpp"
#include "raid/inventory/InventoryManager.hpp"

namespace {

// Cuts a 64-bit sum to the range of 32-bit coins: 3000000000 becomes 2147483647 and a negative
// value becomes 0.
int32_t ClampCoins(int64_t value) {
    return int32_t(std::clamp<int64_t>(value, 0, std::numeric_limits<int32_t>::max()));
}

}  // namespace

void SupplyAdUI_Item::Awake() {
    camp_screen::Bind(GetButton, this, &SupplyAdUI_Item::OnClick);
    if (IsNewcomerReward) LoadAD(AdClass);
}

void SupplyAdUI_Item::LoadAD(const SupplyAdClass& adClass) {
    ++loads_;
    // Awake passes the row's own AdClass, which needs no copy.
    if (&adClass != &AdClass) AdClass = adClass;
    if (engine::ui::Text* name = NameText.get()) name->SetText(AdClass.Name);
    for (size_t i = 0; i < SelectMapUIDropItems.size(); ++i) {
        SelectMapUIDropItem* cell = SelectMapUIDropItems[i].get();
        if (!cell) continue;
        // Items beyond the number of cells are not drawn, yet GetAd still grants them.
        const bool shown = i < AdClass.Items.size() && i < AdClass.Quantity.size();
        cell->gameObject()->SetActive(shown);
        if (shown) cell->RefreshInfo(AdClass.Items[i].get(), AdClass.Quantity[i]);
    }
    // The daily limit is the supply's: the newcomer's bundle has its own once-only key.
    InventoryManager* inventory = InventoryManager::Instance();
    const bool limited = !IsNewcomerReward && inventory && SupplyAdUI::DailyLimitReached(*inventory);
    if (engine::ui::Text* caption = GetButtonText.get()) caption->SetText(limited ? LimitCaption : GetCaption);
    if (engine::ui::Button* button = GetButton.get()) button->SetInteractable(!limited);
}

void SupplyAdUI_Item::OnClick() {
    // The reward belongs to this row as it is now; a later LoadAD or the row's going voids it.
    ADManager::Show(this, [this, ticket = loads_] {
        const SupplyAdUI* panel = SupplyAdUI::Instance();
        // A supply row needs its panel fully Open; a reward that comes during the fade-out is too
        // late. The newcomer row only has to be active and unchanged.
        const bool shown = gameObject()->activeInHierarchy() && ticket == loads_ &&
                           (IsNewcomerReward || (panel && panel->panel().state() == CampPanel::State::Open));
        if (!shown) {
            engine::Log::Warning("[Supply] An advert reward came after its row was gone; nothing is granted.");
            return;
        }
        GetAd();
    });
}

void SupplyAdUI_Item::GetAd() {
    InventoryManager* inventory = InventoryManager::Instance();
    if (!inventory) return;
    // The button's state dates from the last LoadAD, so the claim is tested again at the moment of
    // granting.
    if (IsNewcomerReward ? engine::KeyValueSave::HasKey(SupplyAdUI::NewcomerRewardKey)
                         : SupplyAdUI::DailyLimitReached(*inventory))
        return;  // settled already
    int64_t coins = 0;
    for (size_t i = 0; i < AdClass.Items.size() && i < AdClass.Quantity.size(); ++i) {
        const InventoryItem* item = AdClass.Items[i].get();
        const int32_t quantity = AdClass.Quantity[i];
        if (!item || quantity < 1) continue;
        if (inventory->CanAdd(InventoryManager::CwarehouseCode, item, quantity, false)) {
            inventory->TryAdd(InventoryManager::CwarehouseCode, item, quantity, false);
            Corvane::MessageUI::ShowMessage("获得奖励 [" + item->title() + "*" + std::to_string(quantity) + "]");
            continue;
        }
        // Widened before multiplying: a Cost of 50000 times a quantity of 50000 would overflow 32
        // bits.
        const int64_t value = std::max<int64_t>(0, int64_t(item->Cost) * quantity);
        coins += value;
        Corvane::MessageUI::ShowMessage("空间不足 [" + item->title() + " 兑换成 " +
                                        Corvane::CurrencyHelper::Format(ClampCoins(value)) + "<sprite=0>]");
    }
    // The items reach the file before the claim does.
    if (coins > 0)
        InventoryManager::AddCost(ClampCoins(coins));
    else
        inventory->Save();
    if (IsNewcomerReward) {
        camp_screen::SetShown(NewcomerRewardUI, false);
        engine::KeyValueSave::Save(SupplyAdUI::NewcomerRewardKey, true);
    } else {
        engine::KeyValueSave::Save(SupplyAdUI::IsGetKey, SupplyAdUI::Today());
    }
    if (SupplyAdUI* panel = SupplyAdUI::Instance(); panel && panel->panel().state() != CampPanel::State::Hidden)
        panel->Exit();
}
