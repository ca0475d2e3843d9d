#pragma once
// A raid map as data (content/maps/*.json): everything its scene builder places. Positions are on the
// ground plane as [x, z] in metres, the ground centred on the origin; sizes of boxes are [x, y, z].
#include <string>
#include <vector>

#include "engine/assets/Asset.hpp"
#include "engine/core/Math.hpp"
#include "raid/enemy/EnemyTier.hpp"
#include "raid/level/EnemyEntityData.hpp"

namespace content {

struct MapBox {
    engine::Vector2 position{0.0f};
    engine::Vector3 size{1.0f};
    float rotation = 0.0f;  // degrees about the vertical axis
};

// A house: four walls with a door gap in one of them, a roof, the door with the key it needs (none: an
// empty name), the inside volume that hides the roof, and the spawn points of its house enemies.
struct MapHouse {
    std::string name;
    engine::Vector2 position{0.0f};
    engine::Vector2 size{10.0f, 8.0f};  // outer width (x) and depth (z)
    std::string doorSide = "south";      // north, south, east or west
    std::string key;                     // the key item's title; empty: no key
    std::vector<engine::Vector2> enemySpawns;
    // The loot's: who fills the house at its first opening (HouseSet).
    int refreshType = 1;                 // 1 some of the spawn points, 2 all, 0 none
    std::vector<EnemyType> enemyKinds;
    std::vector<int> eliteSpawns;        // indices of spawn points that may produce elites
};

struct MapContainer {
    std::string kind = "crate";  // a kind of content/data/loot/containers.json (crate, cabinet, safe, body, ...)
    std::string label;           // the short text over it
    EnemyTier tier = EnemyTier::Regular;
    engine::Vector2 position{0.0f};
    float rotation = 0.0f;           // degrees about the vertical axis
    std::vector<std::string> items;  // the loot's: what a key box holds (titles)
};

struct MapEvacuation {
    engine::Vector2 position{0.0f};
    float radius = 3.0f;
    float time = 5.0f;  // seconds the player holds the zone
};

struct MapBossArea {
    engine::Vector2 position{0.0f};
    float radius = 12.0f;
    std::string kind = "BossBomber";
};

class RaidMapLayout : public engine::Asset {
public:
    void Read(engine::AssetReader& reader) override;

    std::string map;  // the MapInfo title whose SceneIndex holds this layout
    engine::Vector2 groundSize{160.0f, 160.0f};
    engine::Vector2 playerSpawn{0.0f};
    std::vector<MapBox> walls;
    std::vector<MapBox> obstacles;
    std::vector<MapHouse> houses;
    std::vector<MapContainer> containers;
    std::vector<MapEvacuation> evacuations;
    std::vector<EnemyEntityData> enemies;  // regular spawns with their patrol points
    MapBossArea boss;

    static constexpr float kWallHeight = 3.0f;
    static constexpr float kWallThickness = 0.4f;
    static constexpr float kDoorWidth = 2.0f;
};

// Every layout, by the build index its map names.
std::vector<const RaidMapLayout*> RaidMapLayouts();

}  // namespace content
