#pragma once
// The raid's loot budgets and pools (one per raid scene, static Instance). Legendary, Rare and Refine
// items are limited per raid; when a budget is spent, rolls of that quality fall back to the next lower
// one, and General items are never limited. The advert cells have a small legendary budget of their own.
//
// The budgets are drawn once, 1 s of game time after the manager first becomes active, each uniform in
// [x, y x (difficulty + 1)) of its editor pair; the pools come from the item library, limited to the
// map of this raid ("WorldIndex"). Anything that needs them earlier (the first container opened, a roll)
// sets them up at once, so no container is ever searched against empty budgets.
//
// A draw never picks from an empty list: a quality without items falls through to the next lower one
// without spending, and a draw with nothing left answers null (logged), which leaves the cell empty.
// It also gives the bodies enemies leave their tier.
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"
#include "raid/enemy/EnemyTier.hpp"
#include "raid/inventory/InventoryItem_Backpack.hpp"
#include "raid/inventory/InventoryItem_Common.hpp"
#include "raid/inventory/InventoryItem_Costume.hpp"
#include "raid/inventory/InventoryItem_Head.hpp"
#include "raid/inventory/InventoryItem_Weapon.hpp"
#include "raid/inventory/MapInfo.hpp"

class TrophyManager : public engine::Component {
public:
    static constexpr float SetUpDelay = 1.0f;  // game seconds
    static constexpr int AdvertLegendaryFrom = 61;  // an advert roll of 61..100 is legendary while it lasts

    // --- hooks
    void Awake() override;     // Instance; listens for the bodies enemies leave
    void OnEnable() override;  // the first time: the set-up after SetUpDelay
    void OnDestroy() override;

    // --- operations
    // Draws the budgets and fills the pools, once per manager.
    void SetUp();
    // A common item of `quality` (0 General .. 3 Legendary) or lower, spending its budget. A boss
    // container first raises a spent Rare budget to 1.
    const InventoryItem_Common* TryGetQualityItem(int quality, bool isBoss);
    // The advert cell's item: legendary 40 times in 100 while LegendaryAD lasts, else rare.
    const InventoryItem_Common* TryGetADItem();
    // A head, costume, backpack or gun of the map that bodies of `tier` drop.
    const InventoryItem* TryGetEnemyTierItem(EnemyTier tier);

    // --- read-only
    static TrophyManager* Instance();
    bool IsSetUp() const { return setUp_; }
    // The common items of one quality.
    std::vector<const InventoryItem_Common*> QualityPool(ItemQuality quality) const;

    // --- editor fields and state
    const MapInfo* Map = nullptr;
    int Legendary = 0;
    int LegendaryAD = 0;
    int Rare = 0;
    int Refine = 0;
    engine::Vector2Int LegendaryProb{0, 1};
    engine::Vector2Int LegendaryADProb{0, 1};
    engine::Vector2Int RareProb{0, 1};
    engine::Vector2Int RefineProb{0, 1};
    std::vector<const InventoryItem_Common*> AllCommonItem;
    std::vector<const InventoryItem_Head*> AllHandItem;
    std::vector<const InventoryItem_Costume*> AllCostumeItem;
    std::vector<const InventoryItem_Backpack*> AllBackpackItem;
    std::vector<const InventoryItem_Weapon*> AllWeaponItem;

private:
    engine::Routine SetUpLater();
    void FindMap();
    void FillPools();
    bool setUp_ = false;
    bool started_ = false;
};
