/*
 * Runs a container whose cells get their loot only when they are searched. OnOpen readies the
 * budgets and cells, makes this the inventory's current trophy and raises OpenScreenEvent.
 * SearchTrophy and SearchTrophyAD then fill one cell each, from FixedItems or from TrophyManager,
 * and report it through OnSearched. TrophyItems and TrophySearchItems run in parallel: an index
 * means the same cell in both, so they must grow together.
 */
#include "raid/trophy/Trophy.hpp"

#include <algorithm>

#include "engine/core/Log.hpp"
#include "engine/core/Loop.hpp"
#include "engine/core/Random.hpp"
#include "raid/inventory/InventoryManager.hpp"
#include "raid/trophy/TrophyManager.hpp"

engine::Event<Trophy*>& Trophy::OpenScreenEvent() {
    static engine::Event<Trophy*> event = [] {
        engine::Loop::AddResetHook([] { OpenScreenEvent().Clear(); });
        return engine::Event<Trophy*>();
    }();
    return event;
}

// The item must not be null. Ammo comes in a pile capped by its stack: a FoundAmmoQuantity of 30
// with a stack size of 20 gives 20. Other items come singly.
void Trophy::FillFound(Inventory_Item& cell, const InventoryItem* item) {
    cell.ItemData = item;
    cell.Quantity = item->_ItemType == Inventory_ItemType::Ammo ? std::min(FoundAmmoQuantity, item->StackSize()) : 1;
    cell.Health = HasDurability(item->_ItemType) ? item->MaxDurability() : 0;
    cell.IsBuyShop = false;
    cell.IsGame = true;
}

void Trophy::OnEnable() {
    // The number of special items is drawn once, so switching the object off and on doesn't refill
    // it.
    if (fixedDrawn_) return;
    fixedDrawn_ = true;
    FixedItem = engine::Random::Range(FixedItemProb.x, FixedItemProb.y);
}

bool Trophy::IsOpen() const {
    InventoryManager* inventory = InventoryManager::Instance();
    return inventory && inventory->_Trophy.get() == this;
}

int Trophy::CellState(int index) const {
    // Also the answer for every index before the first opening, while the lists are still empty.
    if (index < 0 || size_t(index) >= TrophySearchItems.size()) return -1;
    return TrophySearchItems[size_t(index)];
}

// Adds Capacity ordinary cells and one advert cell behind them: a Capacity of 6 gives 0 to 5 for
// SearchTrophy and 6 for SearchTrophyAD. It appends, so it must run only while the lists are
// empty.
void Trophy::PrepareCells() {
    for (int i = 0; i < Capacity; ++i) {
        TrophyItems.push_back(NewCell());
        TrophySearchItems.push_back(NotSearched);
    }
    TrophyItems.push_back(NewCell());
    TrophySearchItems.push_back(AdvertLocked);
}

void Trophy::OnOpen() {
    InventoryManager* inventory = InventoryManager::Instance();
    if (!inventory) {
        engine::Log::Warning("[Trophy] There is no inventory to loot into; " + gameObject()->name() + " stays shut");
        return;
    }
    // A roll may come at once: the budgets must stand before the screen searches anything.
    if (TrophyManager* budgets = TrophyManager::Instance()) budgets->SetUp();
    if (TrophyItems.empty()) PrepareCells();
    // The other trophy is closed while it still holds the slot, because OnClose empties the slot
    // only for its holder.
    if (Trophy* other = inventory->_Trophy.get(); other && other != this) other->OnClose();
    inventory->_Trophy = this;
    if (OpenScreenEvent().Empty()) {
        engine::Log::Warning("[Trophy] There is no bag screen to show " + gameObject()->name());
        // With nobody to show the screen the slot is given back, so IsOpen is false again and the
        // first opening is still to come.
        inventory->_Trophy = {};
        return;
    }
    OpenScreenEvent().Invoke(this);
    if (!FirstOpen) {
        FirstOpen = true;
        OnFirstOpen();
    }
}

void Trophy::OnClose() {
    InventoryManager* inventory = InventoryManager::Instance();
    if (inventory && inventory->_Trophy.get() == this) inventory->_Trophy = {};
}

bool Trophy::ValidCell(int index, const char* what) const {
    if (index >= 0 && size_t(index) < TrophySearchItems.size() && size_t(index) < TrophyItems.size()) return true;
    engine::Log::Warning(std::string("[Trophy] ") + what + ": there is no cell " + std::to_string(index) + " in " +
                         gameObject()->name());
    return false;
}

// The chances are stacked on one roll. With 5, 10 and 20 for Legendary_lv, Rare_lv and Refine_lv,
// a roll of 4 is Legendary, 5 to 14 Rare, 15 to 34 Refine and the rest General.
int Trophy::QualityOf(int roll) const {
    if (roll < Legendary_lv) return int(ItemQuality::Legendary);
    if (roll < Legendary_lv + Rare_lv) return int(ItemQuality::Rare);
    if (roll < Legendary_lv + Rare_lv + Refine_lv) return int(ItemQuality::Refine);
    return int(ItemQuality::General);
}

// With IsTier set, only the tier's items count and FixedItems is not consulted, even if the tier
// has nothing. Null entries in FixedItems are skipped, and a pick doesn't remove the item, so it
// can come again.
const InventoryItem* Trophy::SpecialItem() {
    if (IsTier) {
        TrophyManager* budgets = TrophyManager::Instance();
        return budgets ? budgets->TryGetEnemyTierItem(Tier) : nullptr;
    }
    std::vector<const InventoryItem*> candidates;
    for (const InventoryItem* item : FixedItems)
        if (item) candidates.push_back(item);
    if (candidates.empty()) return nullptr;
    return candidates[size_t(engine::Random::Range(0, int(candidates.size())))];
}

void Trophy::SearchTrophy(int index) {
    // The state check lets a cell be rolled once and keeps the advert cell out of this path.
    if (!ValidCell(index, "SearchTrophy") || TrophySearchItems[size_t(index)] != NotSearched) return;
    const InventoryItem* item = nullptr;
    if (engine::Random::Range(1, 101) <= SpecialRollChance && FixedItem >= 1) {
        // A special roll with nothing to give falls through to the quality roll and keeps its count.
        item = SpecialItem();
        if (item) --FixedItem;
    }
    if (!item) {
        const int quality = QualityOf(engine::Random::Range(1, 101));
        if (TrophyManager* budgets = TrophyManager::Instance())
            item = budgets->TryGetQualityItem(quality, Tier == EnemyTier::Boss);
        else
            engine::Log::Warning("[Trophy] There are no loot budgets in this scene");
    }
    InventoryCell cell = NewCell();
    if (item)
        FillFound(*cell, item);
    else
        engine::Log::Warning("[Trophy] Cell " + std::to_string(index) + " of " + gameObject()->name() +
                             " found nothing to roll from and stays empty");
    // The cell and its state are stored before the event, because listeners read the cell by its
    // index. A cell that found nothing is marked Searched too and can't be rolled again.
    TrophyItems[size_t(index)] = std::move(cell);
    TrophySearchItems[size_t(index)] = Searched;
    OnSearched.Invoke(index);
}

void Trophy::SearchTrophyAD(int index) {
    if (!ValidCell(index, "SearchTrophyAD") || TrophySearchItems[size_t(index)] != AdvertLocked) return;
    TrophyManager* budgets = TrophyManager::Instance();
    const InventoryItem* item = budgets ? budgets->TryGetADItem() : nullptr;
    InventoryCell cell = NewCell();
    if (item) {
        FillFound(*cell, item);
        // Overrides the pile FillFound may have set for ammo: the advert cell gives a single item.
        cell->Quantity = 1;
    } else {
        engine::Log::Warning("[Trophy] The advert cell of " + gameObject()->name() + " found nothing and stays empty");
    }
    TrophyItems[size_t(index)] = std::move(cell);
    TrophySearchItems[size_t(index)] = Searched;
    OnSearched.Invoke(index);
}
