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
#include "raids/RaidMapLayout.hpp"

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

// One container of a map (its kind from content/data/loot/containers.json; `items` fill a key box).
Trophy* BuildLootContainer(engine::Transform* map, const MapContainer& placement);
// Turns a house the map built (its walls, and the children "Roof", "Door", "Inside" and "EnemySpawn" in
// the order of its spawn points) into a working house: the shell and the interior, the shadow switch,
// each door's swing, collider, outline and sounds, the key, and the enemies of the first opening.
HouseSet* DressHouse(engine::GameObject* house, const MapHouse& placement);

}  // namespace content
