/*
 * Holds one room's placements as plain values that Read takes from an asset reader and the const
 * accessors expose without copying, so a reference from them lasts only as long as the room.
 */
#pragma once
// One room of a level: where the player starts and what the room places.
#include <vector>

#include "engine/core/Math.hpp"
#include "raid/chest/ChestEntityData.hpp"
#include "raid/level/CustomObjectData.hpp"
#include "raid/level/EnemyEntityData.hpp"
#include "raid/level/ItemEntityData.hpp"

namespace engine {
class AssetReader;
}

struct RoomData {
    engine::Vector3 spawnPoint{0.0f};
    // With two or more path points an enemy starts midway between the first two: x 0 and 4 give 2,
    // whatever its Position.
    std::vector<EnemyEntityData> enemyEntities;
    std::vector<ItemEntityData> itemEntities;
    std::vector<ChestEntityData> chestEntities;
    std::vector<CustomObjectData> roomCustomObjects;

    const engine::Vector3& SpawnPoint() const { return spawnPoint; }
    const std::vector<EnemyEntityData>& EnemyEntities() const { return enemyEntities; }
    const std::vector<ItemEntityData>& ItemEntities() const { return itemEntities; }
    const std::vector<ChestEntityData>& ChestEntities() const { return chestEntities; }
    const std::vector<CustomObjectData>& RoomCustomObjects() const { return roomCustomObjects; }

    void Read(const engine::AssetReader& reader);
};
