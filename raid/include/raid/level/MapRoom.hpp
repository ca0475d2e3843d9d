#pragma once
// The raid map's own part of the room the level builds: the player's spawn point on this map and the
// map's regular enemy spawns. The map scene carries one on its root; room 0 of the stored template level
// takes them (the template level is the same for every map, the map is not).
#include <vector>

#include "engine/core/Component.hpp"
#include "raid/level/EnemyEntityData.hpp"

class MapRoom : public engine::Component {
public:
    // Known before the raid bootstrap (-10) builds the room, after the inventory owner (-20).
    static constexpr int ExecutionOrder = -15;

    void Awake() override;
    void OnDestroy() override;

    // The map room of the active raid scene, or null (a scene without a map).
    static MapRoom* Current();

    engine::Vector3 spawnPoint{0.0f};          // editor
    std::vector<EnemyEntityData> enemyEntities;  // editor
};
