#pragma once
// A loot container of the raid: a crate of the map or the body an enemy leaves. Its cells are made on
// the first opening (Capacity normal cells and one that only a rewarded advert opens) and kept for the
// rest of the raid, so a container opened again shows what is left in it. Each cell is searched once:
// its roll (SearchTrophy, SearchTrophyAD) fills it from the raid's budgets (TrophyManager) and marks it
// searched; a cell already searched is never rolled again.
//
// Opening records the container as the open one (InventoryManager::_Trophy) and asks the bag screen,
// which listens to OpenScreenEvent, to show it; the screen calls OnClose when it closes.
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Event.hpp"
#include "engine/core/Math.hpp"
#include "raid/enemy/EnemyTier.hpp"
#include "raid/inventory/InventoryItem.hpp"
#include "raid/inventory/Inventory_Item.hpp"

class Trophy : public engine::Component {
public:
    // States of TrophySearchItems.
    static constexpr int NotSearched = 0;
    static constexpr int Searched = 1;
    static constexpr int AdvertLocked = 2;  // not searched; a rewarded advert opens it
    static constexpr int SpecialRollChance = 29;  // in 100, per normal cell while special rolls remain
    static constexpr int FoundAmmoQuantity = 300;

    // --- hooks
    void OnEnable() override;  // the first time: FixedItem drawn from FixedItemProb

    // --- operations (virtual in this order)
    // The finder's button: cells on the first call, the open container, the bag screen, OnFirstOpen once.
    virtual void OnOpen();
    virtual void OnFirstOpen() {}
    // The bag screen closed: no container is open any more.
    virtual void OnClose();
    // The finder offers this container, or stops offering it.
    virtual void OnSelect() {}
    virtual void OnCancelSelect() {}
    // Rolls normal cell `index` (only while it is not searched).
    virtual void SearchTrophy(int index);
    // Rolls the advert cell `index` (only while it waits for its advert).
    virtual void SearchTrophyAD(int index);

    // The bag screen listens: a container asks to be shown (the container is already the open one).
    static engine::Event<Trophy*>& OpenScreenEvent();
    // Fills `cell` as found in this raid: ammunition as one stack of 300 (at most its stack size), any
    // other kind as one unit, worn kinds at full durability.
    static void FillFound(Inventory_Item& cell, const InventoryItem* item);

    // --- read-only
    bool IsOpen() const;  // the open container of the inventory
    int CellState(int index) const;  // -1 outside the cells

    // --- editor fields and state
    bool IsTier = false;  // special rolls from the tier pool of Tier; else from FixedItems
    EnemyTier Tier = EnemyTier::Regular;
    std::vector<const InventoryItem*> FixedItems;
    int Legendary_lv = 5;
    int Rare_lv = 15;
    int Refine_lv = 30;
    int FixedItem = 0;                     // special rolls left
    engine::Vector2Int FixedItemProb{0, 1};  // FixedItem is drawn in [x, y)
    int Capacity = 3;                      // normal cells
    InventoryList TrophyItems;
    std::vector<int> TrophySearchItems;
    bool FirstOpen = false;
    engine::Event<int> OnSearched;  // a cell was rolled (its index)

protected:
    // The quality band a roll of 1..100 falls in (3 Legendary .. 0 General).
    int QualityOf(int roll) const;
    void PrepareCells();

private:
    bool ValidCell(int index, const char* what) const;
    const InventoryItem* SpecialItem();
    bool fixedDrawn_ = false;
};
