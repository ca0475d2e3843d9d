/*
 * Registers the raid's asset types by name and then turns the loaded maps into scenes. For scenes
 * it pairs each MapInfo with the RaidMapLayout that names its title, and adds a builder to the
 * scene manager's build list. A map is added only when its SceneIndex equals the number of scenes
 * already listed, so scenes and indices stay in step. RegisterRaidScenes() reads assets from the
 * database, so they must be loaded before it runs.
 */
#include <algorithm>

#include "engine/assets/AssetDatabase.hpp"
#include "engine/assets/DataLibrary.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/SceneManager.hpp"
#include "framework/init/InitModule.hpp"
#include "raid/balance/BalanceDatabase.hpp"
#include "raid/characters/AimRingData.hpp"
#include "raid/characters/CharacterData.hpp"
#include "raid/characters/CharactersDatabase.hpp"
#include "raid/controllers/GameInitModule.hpp"
#include "raid/controllers/GameSettings.hpp"
#include "raid/drop/Drop.hpp"
#include "raid/enemy/EnemiesDatabase.hpp"
#include "raid/experience/ExperienceDatabase.hpp"
#include "raid/inventory/InventoryItem.hpp"
#include "raid/inventory/MapInfo.hpp"
#include "raid/level/LevelsDatabase.hpp"
#include "raid/tutorial/TutorialLevelSpecialBehaviour.hpp"
#include "raid/weapons/WeaponDatabase.hpp"
#include "raids/RaidMapLayout.hpp"
#include "raids/RaidScenes.hpp"

namespace content {

void RegisterRaidAssetTypes() {
    using engine::AssetDatabase;
    Corvane::InitModules::Register<GameInitModule>("GameInitModule");
    AssetDatabase::RegisterType<GameSettings>("GameSettings");
    AssetDatabase::RegisterType<LevelsDatabase>("LevelsDatabase");
    AssetDatabase::RegisterType<WorldData>("WorldData");
    AssetDatabase::RegisterType<LevelData>("LevelData");
    AssetDatabase::RegisterType<DropableItemSettings>("DropableItemSettings");
    AssetDatabase::RegisterType<CharacterData>("CharacterData");
    AssetDatabase::RegisterType<CharactersDatabase>("CharactersDatabase");
    AssetDatabase::RegisterType<WeaponDatabase>("WeaponDatabase");
    AssetDatabase::RegisterType<EnemiesDatabase>("EnemiesDatabase");
    AssetDatabase::RegisterType<BalanceDatabase>("BalanceDatabase");
    AssetDatabase::RegisterType<ExperienceDatabase>("ExperienceDatabase");
    AssetDatabase::RegisterType<AimRingData>("AimRingData");
    AssetDatabase::RegisterType<RaidMapLayout>("RaidMapLayout");
    AssetDatabase::RegisterType<TutorialLevelSpecialBehaviour>("TutorialLevelSpecialBehaviour");
}

namespace {

// A door needing a key that is no item of the catalogue could never be opened.
void CheckDoorKeys(const RaidMapLayout& layout) {
    // Without the "MainData" library no key can be confirmed, so each locked door is reported. The
    // check only logs: the scene is still added with the door as the layout has it.
    const auto* items = engine::AssetDatabase::Get<engine::DataLibrary>("MainData");
    for (const MapHouse& house : layout.houses) {
        if (house.key.empty() || (items && items->GetByTitle<InventoryItem>(house.key))) continue;
        engine::Log::Error("[Raid Scenes] The map \"" + layout.map + "\" has a door of \"" + house.name +
                           "\" needing \"" + house.key + "\", which is no item");
    }
}

}  // namespace

void RegisterRaidScenes() {
    std::vector<MapInfo*> maps = engine::AssetDatabase::GetAll<MapInfo>();
    // Ascending order lets each map claim the next free place. With two scenes listed, maps 2 and
    // 3 fit in turn, while 2 and 4 would leave 4 reported, as its place would be 3.
    std::stable_sort(maps.begin(), maps.end(), [](const MapInfo* a, const MapInfo* b) { return a->SceneIndex < b->SceneIndex; });
    const std::vector<const RaidMapLayout*> layouts = RaidMapLayouts();
    for (const MapInfo* map : maps) {
        // The titles must match exactly. If two layouts name one map, the first in the list is
        // used.
        auto it = std::find_if(layouts.begin(), layouts.end(),
                               [map](const RaidMapLayout* l) { return l->map == map->title(); });
        if (it == layouts.end()) {
            engine::Log::Error("[Raid Scenes] The map \"" + map->title() + "\" has no layout in content/maps");
            continue;
        }
        const int next = engine::SceneManager::sceneCountInBuildSettings();
        if (map->SceneIndex != next) {
            engine::Log::Error("[Raid Scenes] The map \"" + map->title() + "\" names scene " +
                               std::to_string(map->SceneIndex) + " but its scene would be scene " +
                               std::to_string(next));
            continue;
        }
        const RaidMapLayout* layout = *it;
        CheckDoorKeys(*layout);
        // The lambda keeps a pointer, not a copy, so the layout asset must stay loaded as long as
        // the scene can be built.
        engine::SceneManager::AddToBuildList(map->title(), [layout](engine::Scene&) { BuildRaidScene(*layout); });
    }
}

}  // namespace content
