#pragma once
// The raid's loot, houses and bag screen as the editor builds them: the container kinds and budgets of
// content/data/loot, the templates of the bag screen's cell, the finder's marker and the searchable body,
// and the pieces a raid scene places (budgets, bag screen, the finder's part of the HUD, containers and
// the dressing of houses).
#include <string>
#include <vector>

#include "engine/core/GameObject.hpp"
#include "engine/core/Math.hpp"
#include "raid/enemy/EnemyTier.hpp"
#include "raid/enemy/EnemyType.hpp"

class BackpackUI;
class HouseSet;
class InventoryManager;
class SearchHud;
class Trophy;
class TrophyManager;

namespace content {

inline constexpr const char* kBackpackCellTemplate = "BackpackInventory_Item";
inline constexpr const char* kSearchPointTemplate = "SearchPoint";
// The searchable body an enemy leaves (the enemies name it as their TrophyPrefab).
inline constexpr const char* kTrophyBodyTemplate = "Enemy Body";

void RegisterLootAssetTypes();
void RegisterLootTemplates();

// The budgets of the map titled `map` (content/data/loot/budgets.json) on the raid's service object.
TrophyManager* BuildLootBudgets(engine::GameObject* game, const std::string& map);
// The bag screen on a canvas of its own above the HUD, with its preview studio and the item panel.
BackpackUI* BuildBagScreen(InventoryManager& inventory);
// The interaction button and the marker template under the HUD page.
SearchHud* BuildSearchHud(engine::Transform* hudPage);
// The finder's sensor and SearchInteraction on the player character.
void AddFinder(engine::GameObject* player);

// One container of a map: its kind (content/data/loot/containers.json), the tier it marks, and for a
// key box the items it holds.
struct LootPlacement {
    std::string kind = "crate";
    std::string label;  // empty: the kind's
    EnemyTier tier = EnemyTier::Regular;
    engine::Vector2 position{0.0f};
    float rotation = 0.0f;  // degrees about the vertical axis
    std::vector<std::string> items;  // FixedItems by title
};
Trophy* BuildLootContainer(engine::Transform* map, const LootPlacement& placement);

// What sits in a house and how it behaves, beside the walls the map builds.
struct HouseDressing {
    std::string name;
    engine::Vector3 size{10.0f, 3.0f, 8.0f};  // outer width, wall height, depth
    std::string key;                           // the key item's title; empty: no lock
    int refreshType = 1;
    std::vector<EnemyType> enemyKinds;
    std::vector<engine::Vector2> spawns;  // world [x, z]
    std::vector<int> eliteSpawns;         // indices into spawns that may produce elites
};
// Turns the built house `house` (its walls, roof, door and inside volume children named "Roof",
// "Door" and "Inside") into a working house: the shell and interior, the shadow switch, the door's
// swing, collider and sounds, and the enemy spawn points.
HouseSet* DressHouse(engine::GameObject* house, const HouseDressing& dressing);

}  // namespace content
