/*
 * Keeps a record of each raid scene loaded during the run and turns these records, with the
 * player's inventory, into two JSON sections of the engine's report. Three listeners do the
 * writing: a scene load opens a record, a change of the raid's end sets its outcome and snapshot,
 * and the scene's unload closes it. All three work on the shared run state, where the newest
 * record is the current one and a flag tells whether it is still open. The installer has to run
 * before the first raid scene loads, or that raid gets no record.
 */
#include "report/RunReport.hpp"

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/AssetDatabase.hpp"
#include "engine/assets/DataLibrary.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Loop.hpp"
#include "engine/core/Report.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/storage/KeyValueSave.hpp"
#include "raid/characters/CharacterBehaviour.hpp"
#include "raid/inventory/InventoryManager.hpp"
#include "raid/inventory/MapInfo.hpp"
#include "raid/trophy/HouseSet.hpp"
#include "raid/trophy/Trophy.hpp"
#include "raid/ui/game/GameFunctionUI.hpp"
#include "raid/ui/game/GameOverUI.hpp"

namespace content {
namespace {

// One record per load of a raid scene, so playing the same map twice gives two entries.
struct RaidRecord {
    std::string map;
    int scene = 0;
    int difficulty = 0;
    int gameOverTime = 0;
    // "evacuated", "failed" or "abandoned" as the raid-end screen latched it; "running" while none is on
    // screen; "left" when the scene went without one.
    std::string outcome = "running";
    // Counts the returns from "failed" to "running". Taking back an abandoned end does not raise
    // it.
    int revives = 0;
    // What the raid held when its last end came, before the end settled anything.
    nlohmann::json atEnd;
};

// The last element of raids is the current raid while inRaid is true. Once inRaid is false, the
// records stay for the report but the listeners no longer change them.
struct RunState {
    std::vector<RaidRecord> raids;
    bool inRaid = false;
    // The three listener ids are kept so that a second install can take its earlier listeners off.
    engine::ListenerId loaded = 0;
    engine::ListenerId unloaded = 0;
    engine::ListenerId ended = 0;
};

// The static's initialiser runs once, so the reset hook is added once however often this is
// called. The hook calls State() later, when a reset happens; calling it inside the initialiser
// would re-enter a static that is still being built. A reset assigns a fresh value in place, so
// the address stays the same.
RunState& State() {
    static RunState state = [] {
        engine::Loop::AddResetHook([] { State() = RunState(); });
        return RunState();
    }();
    return state;
}

// Gives null for a scene that is no raid. Indices 0 and 1 are the loading screen and the camp, so
// they are turned away before the search. If two maps name the same index, the first in the
// library wins.
const MapInfo* MapOfScene(int buildIndex) {
    auto* library = engine::AssetDatabase::TryGet<engine::DataLibrary>("MainData");
    if (!library || buildIndex <= 1) return nullptr;
    for (const MapInfo* map : library->GetAllOfType<MapInfo>())
        if (map->SceneIndex == buildIndex) return map;
    return nullptr;
}

void OnSceneLoaded(engine::Scene* scene) {
    RunState& s = State();
    const MapInfo* map = scene ? MapOfScene(scene->buildIndex()) : nullptr;
    // This is set on each load, so arriving in a scene without a map also ends the tracking of the
    // raid before it.
    s.inRaid = map != nullptr;
    if (!map) return;
    RaidRecord raid;
    raid.map = map->title();
    raid.scene = scene->buildIndex();
    // The launch wrote these before the load.
    raid.difficulty = engine::KeyValueSave::Load<int32_t>("DifficultyIndex", -1);
    // As with the difficulty, -1 is the fallback for a value that was not saved, which keeps it
    // apart from a stored 0.
    raid.gameOverTime = engine::KeyValueSave::Load<int32_t>("GameOverTime", -1);
    s.raids.push_back(raid);
}

// Closes the current record, but only when the scene going away is the one it was opened for; the
// unload of another scene changes nothing.
void OnSceneUnloaded(engine::Scene* scene) {
    RunState& s = State();
    if (!s.inRaid || s.raids.empty() || !scene || scene->buildIndex() != s.raids.back().scene) return;
    s.inRaid = false;
    // An end that was already latched is kept, so an evacuated raid does not turn into "left" when
    // its scene goes.
    if (s.raids.back().outcome == "running") s.raids.back().outcome = "left";
}

// Empty cells become null instead of being skipped, so a position in the array is the position in
// the list: an item, a gap and an item give three entries with null in the middle.
nlohmann::json Cells(const InventoryList& list) {
    nlohmann::json cells = nlohmann::json::array();
    for (const InventoryCell& cell : list) {
        if (!cell || cell->IsEmpty()) {
            cells.push_back(nullptr);
            continue;
        }
        cells.push_back({{"item", cell->ItemData->title()},
                         {"quantity", cell->Quantity},
                         {"health", cell->Health},
                         {"boughtInShop", cell->IsBuyShop},
                         {"found", cell->IsGame}});
    }
    return cells;
}

// The raid as its end found it: the end screen's figure, the kills, the houses opened, the containers
// searched and every carried cell with its marks; the settlement (wear, loss, save) comes after this.
nlohmann::json RaidAtEnd(RaidEnd end) {
    nlohmann::json at;
    const InventoryManager* inventory = InventoryManager::Instance();
    // Without an inventory the value and list keys are absent rather than zero, while the keys
    // further down are still written.
    if (inventory) {
        at["startValue"] = inventory->GameStartCost;
        at["carriedValue"] = inventory->GetGameCost();
        at["earnings"] = GameOverUI::EarningsOf(end, *inventory);
        at["lists"] = {{"CostumeItems", Cells(inventory->CostumeItems)},
                       {"WeaponItems", Cells(inventory->WeaponItems)},
                       {"ArmorItems", Cells(inventory->ArmorItems)},
                       {"BackpackItems", Cells(inventory->BackpackItems)},
                       {"SafeBoxItems", Cells(inventory->SafeBoxItems)}};
    }
    // The rounds in the two gun slots' magazines: an evacuation puts them back into the backpack.
    const CharacterBehaviour* player = CharacterBehaviour::GetBehaviour();
    // Two numbers in braces make a JSON array, slot 0 first, such as [30, 12]. Without a player it
    // is [0, 0].
    at["loaded"] = {player ? player->MagazineRounds(0) : 0, player ? player->MagazineRounds(1) : 0};
    const GameFunctionUI* hud = GameFunctionUI::Instance();
    at["kills"] = hud ? hud->AllKill : 0;
    nlohmann::json houses = nlohmann::json::array();
    for (const HouseSet* house : engine::FindObjectsOfType<HouseSet>())
        if (house->IsOpen()) houses.push_back(house->gameObject()->name());
    at["housesOpened"] = houses;
    // Containers that were never opened are passed over with all their cells. Two opened ones with
    // 3 and 1 searched cells give containersOpened 2 and cellsSearched 4.
    int opened = 0, searched = 0;
    for (const Trophy* trophy : engine::FindObjectsOfType<Trophy>()) {
        if (!trophy->FirstOpen) continue;
        ++opened;
        for (int state : trophy->TrophySearchItems)
            if (state == Trophy::Searched) ++searched;
    }
    at["containersOpened"] = opened;
    at["cellsSearched"] = searched;
    return at;
}

void OnRaidEnd(RaidEnd end) {
    RunState& s = State();
    if (!s.inRaid || s.raids.empty()) return;
    RaidRecord& raid = s.raids.back();
    // A later end overwrites the snapshot, but None leaves it alone. Failed, None, then Evacuated
    // ends with one revive, the outcome "evacuated" and the figures of the evacuation.
    if (end != RaidEnd::None) raid.atEnd = RaidAtEnd(end);
    switch (end) {
        case RaidEnd::Evacuated: raid.outcome = "evacuated"; break;
        case RaidEnd::Failed: raid.outcome = "failed"; break;
        case RaidEnd::Abandoned: raid.outcome = "abandoned"; break;
        case RaidEnd::None:  // a revive gave the raid back
            // The outcome still holds the previous end here, so this test has to come before the
            // line that sets it back to "running".
            if (raid.outcome == "failed") ++raid.revives;
            raid.outcome = "running";
            break;
    }
}

// Counts all slots and the occupied ones: ten cells holding three items give cells 10 and filled
// 3.
nlohmann::json ListSummary(const InventoryList& list) {
    int filled = 0;
    for (const InventoryCell& cell : list)
        if (cell && !cell->IsEmpty()) ++filled;
    return {{"cells", list.size()}, {"filled", filled}};
}

nlohmann::json InventorySummary() {
    const InventoryManager* inventory = InventoryManager::Instance();
    // Becomes a JSON null, so the section reads as "no inventory" and not as an empty one.
    if (!inventory) return nullptr;
    return {{"coins", inventory->Cost},
            {"isRaid", inventory->IsGame},
            {"lists",
             {{"CostumeItems", ListSummary(inventory->CostumeItems)},
              {"WeaponItems", ListSummary(inventory->WeaponItems)},
              {"ArmorItems", ListSummary(inventory->ArmorItems)},
              {"BackpackItems", ListSummary(inventory->BackpackItems)},
              {"SafeBoxItems", ListSummary(inventory->SafeBoxItems)},
              {"CwarehouseItems", ListSummary(inventory->CwarehouseItems)}}},
            {"carriedValue", inventory->GetGameCost()},
            {"worth", inventory->GetAllCost()}};
}

// Lists the raids in the order they were loaded. A raid that has had no end yet shows a null
// atEnd.
nlohmann::json RaidsSummary() {
    nlohmann::json raids = nlohmann::json::array();
    for (const RaidRecord& r : State().raids)
        raids.push_back({{"map", r.map},
                         {"scene", r.scene},
                         {"difficulty", r.difficulty},
                         {"gameOverTime", r.gameOverTime},
                         {"outcome", r.outcome},
                         {"revives", r.revives},
                         {"atEnd", r.atEnd}});
    return raids;
}

}  // namespace

void InstallRunReport() {
    RunState& s = State();
    // A second install in one run must not follow every scene twice.
    engine::SceneManager::sceneLoaded.Remove(s.loaded);
    engine::SceneManager::sceneUnloaded.Remove(s.unloaded);
    GameOverUI::EndChanged().Remove(s.ended);
    // The new ids replace the old ones in the state, ready for the next install to remove.
    s.loaded = engine::SceneManager::sceneLoaded.Add(OnSceneLoaded);
    s.unloaded = engine::SceneManager::sceneUnloaded.Add(OnSceneUnloaded);
    s.ended = GameOverUI::EndChanged().Add(OnRaidEnd);
    engine::Report::AddSection("inventory", InventorySummary);
    engine::Report::AddSection("raids", RaidsSummary);
}

}  // namespace content
