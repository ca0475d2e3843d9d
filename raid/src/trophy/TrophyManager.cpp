/*
 * Holds the loot budgets and item pools that the trophies draw from. SetUp runs once, after a
 * delay or on the first request if that comes sooner: it draws the budgets by difficulty, finds
 * the current map and fills the pools. The TryGet methods call it themselves, so callers need no
 * order. The budgets are shared by the trophies that ask this manager, so what one container takes
 * is missing for the next.
 */
#include "raid/trophy/TrophyManager.hpp"

#include <algorithm>

#include "engine/core/Log.hpp"
#include "engine/core/Loop.hpp"
#include "engine/core/Random.hpp"
#include "engine/storage/KeyValueSave.hpp"
#include "raid/balance/BalanceController.hpp"
#include "raid/enemy/BaseEnemyBehavior.hpp"
#include "raid/inventory/InventoryManager.hpp"
#include "raid/trophy/Trophy.hpp"

namespace {

engine::Ref<TrophyManager>& Live() {
    static engine::Ref<TrophyManager> live = [] {
        engine::Loop::AddResetHook([] { Live() = {}; });
        return engine::Ref<TrophyManager>();
    }();
    return live;
}

template <class T>
const T* Pick(const std::vector<const T*>& candidates) {
    // An empty list has no index to draw, so it must be caught before the random call.
    if (candidates.empty()) return nullptr;
    return candidates[size_t(engine::Random::Range(0, int(candidates.size())))];
}

// A budget drawn in [x, y x (d + 1)): only the upper bound grows with the difficulty.
int Draw(engine::Vector2Int range, int difficulty) {
    // The upper bound is exclusive: a range of 2 and 5 gives 2 to 4 at difficulty 0 and 2 to 14 at
    // difficulty 2.
    return engine::Random::Range(range.x, range.y * (difficulty + 1));
}

// The item drops on `map` (none: the map is unknown, so every map counts).
bool OnMap(const InventoryItem& item, const MapInfo* map) {
    // An item that names no map drops on every map; otherwise the titles must match.
    const MapInfo* only = item.GetEnemyMap.get();
    return !map || !only || only->title() == map->title();
}

template <class T>
void Collect(engine::DataLibrary& library, const MapInfo* map, std::vector<const T*>& out) {
    out.clear();
    for (const T* item : library.GetAllOfType<T>())
        if (!item->IsShop && OnMap(*item, map)) out.push_back(item);
}

// Adds to the list without clearing it, unlike Collect, so several pools can be joined in one list
// of candidates.
template <class T>
void AppendTier(const std::vector<const T*>& pool, EnemyTier tier, std::vector<const InventoryItem*>& out) {
    for (const T* item : pool)
        if (item->GetEnemyTier == tier) out.push_back(item);
}

}  // namespace

TrophyManager* TrophyManager::Instance() { return Live().get(); }

void TrophyManager::Awake() {
    Live() = this;
    // A body rolls its special items from its enemy's tier (and a boss's body from the boss budget).
    BaseEnemyBehavior::OnBodyCreatedEvent().Add(this, [](BaseEnemyBehavior* enemy, engine::GameObject* body) {
        // Bodies without a Trophy are passed over. The tier must be set before a cell is searched,
        // since SearchTrophy reads it for each roll.
        if (Trophy* trophy = enemy && body ? body->GetComponent<Trophy>() : nullptr) trophy->Tier = enemy->Tier();
    });
}

void TrophyManager::OnEnable() {
    // Enabling the object again must not start a second delayed set-up.
    if (started_) return;
    started_ = true;
    StartCoroutine(SetUpLater());
}

void TrophyManager::OnDestroy() {
    if (Live().get() == this) Live() = {};
}

engine::Routine TrophyManager::SetUpLater() {
    co_await engine::WaitForSeconds{SetUpDelay};
    SetUp();
}

void TrophyManager::SetUp() {
    // Later calls return here, so budgets already spent are not drawn anew.
    if (setUp_) return;
    setUp_ = true;
    // Held to 0 to 2, so the upper bounds of the budgets are at most tripled.
    const int d = std::clamp(BalanceController::UpgradesDifference(), 0, 2);
    Legendary = Draw(LegendaryProb, d);
    LegendaryAD = Draw(LegendaryADProb, d);
    Rare = Draw(RareProb, d);
    Refine = Draw(RefineProb, d);
    // The map comes first: FillPools filters by it, and a null Map lets the items of every map in.
    FindMap();
    FillPools();
}

void TrophyManager::FindMap() {
    Map = nullptr;
    engine::DataLibrary* library = InventoryManager::Data();
    if (!engine::KeyValueSave::HasKey("WorldIndex")) {
        engine::Log::Warning("[Trophy Manager] No \"WorldIndex\" was stored; loot comes from every map");
        return;
    }
    const int32_t world = engine::KeyValueSave::Load<int32_t>("WorldIndex", 0);
    if (library)
        for (const MapInfo* map : library->GetAllOfType<MapInfo>())
            if (map->WorldIndex == world) {
                Map = map;
                return;
            }
    engine::Log::Warning("[Trophy Manager] No map has WorldIndex " + std::to_string(world) +
                         "; loot comes from every map");
}

void TrophyManager::FillPools() {
    engine::DataLibrary* library = InventoryManager::Data();
    if (!library) {
        engine::Log::Error("[Trophy Manager] There is no item library: every container stays empty");
        return;
    }
    // Common items are taken whole, without the shop and map filters that Collect applies to the
    // other kinds.
    AllCommonItem.clear();
    for (const InventoryItem_Common* item : library->GetAllOfType<InventoryItem_Common>()) AllCommonItem.push_back(item);
    Collect(*library, Map, AllHandItem);
    Collect(*library, Map, AllCostumeItem);
    Collect(*library, Map, AllBackpackItem);
    Collect(*library, Map, AllWeaponItem);
}

std::vector<const InventoryItem_Common*> TrophyManager::QualityPool(ItemQuality quality) const {
    std::vector<const InventoryItem_Common*> pool;
    for (const InventoryItem_Common* item : AllCommonItem)
        if (item->Quality == quality) pool.push_back(item);
    return pool;
}

const InventoryItem_Common* TrophyManager::TryGetQualityItem(int quality, bool isBoss) {
    SetUp();
    // A boss's container finds at least one Rare in the budget. If the roll is below Rare, the
    // added one stays there for a later roll.
    if (isBoss && Rare < 1) ++Rare;
    // Both arrays are indexed by quality, and quality 0 has no budget. The copy is taken after the
    // boss's top-up so that it counts. Example: quality 3 with Legendary 0 and Rare 2 skips 3,
    // takes a rare item and leaves Rare at 1.
    int budgets[4] = {0, Refine, Rare, Legendary};
    int* spend[4] = {nullptr, &Refine, &Rare, &Legendary};
    // From the rolled quality down: a spent budget or a quality without items passes to the next lower
    // one, and only the quality that gives the item pays for it.
    for (int q = std::clamp(quality, 0, 3); q >= 0; --q) {
        if (q > 0 && budgets[q] < 1) continue;
        std::vector<const InventoryItem_Common*> pool = QualityPool(ItemQuality(q));
        if (pool.empty()) continue;
        if (q > 0) --*spend[q];
        return Pick(pool);
    }
    engine::Log::Warning("[Trophy Manager] There is no common item to roll");
    return nullptr;
}

const InventoryItem_Common* TrophyManager::TryGetADItem() {
    SetUp();
    // With an AdvertLegendaryFrom of 91, rolls 91 to 100 win, ten in a hundred. The budget is paid
    // only if a legendary item really exists.
    if (LegendaryAD >= 1 && engine::Random::Range(1, 101) >= AdvertLegendaryFrom) {
        if (const InventoryItem_Common* item = Pick(QualityPool(ItemQuality::Legendary))) {
            --LegendaryAD;
            return item;
        }
    }
    // The fallback gives a rare item without spending the Rare budget.
    if (const InventoryItem_Common* item = Pick(QualityPool(ItemQuality::Rare))) return item;
    engine::Log::Warning("[Trophy Manager] There is no rare common item for the advert cell");
    return nullptr;
}

// The four pools are joined before the pick, so each item has the same chance and a kind with more
// items comes up more often.
const InventoryItem* TrophyManager::TryGetEnemyTierItem(EnemyTier tier) {
    SetUp();
    std::vector<const InventoryItem*> candidates;
    AppendTier(AllHandItem, tier, candidates);
    AppendTier(AllCostumeItem, tier, candidates);
    AppendTier(AllBackpackItem, tier, candidates);
    AppendTier(AllWeaponItem, tier, candidates);
    if (candidates.empty())
        engine::Log::Warning("[Trophy Manager] Nothing on this map drops from bodies of tier " +
                             std::to_string(int(tier)));
    return Pick(candidates);
}
