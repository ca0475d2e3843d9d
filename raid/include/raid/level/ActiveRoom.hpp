#pragma once
// The static registry of what the current room spawned: pooled items, enemies (house enemies too),
// chests, exit points and custom objects, and the level it belongs to.
//
// Every list holds weak references: an enemy destroyed after its death leaves the enemy list.
// ClearAll (the raid scene unloading) forgets everything without touching the objects, which go with
// their scene.
#include <vector>

#include "engine/core/GameObject.hpp"
#include "raid/chest/ChestData.hpp"
#include "raid/drop/DropData.hpp"
#include "raid/enemy/EnemyData.hpp"
#include "raid/level/CustomObjectData.hpp"
#include "raid/level/EnemyEntityData.hpp"
#include "raid/level/ItemEntityData.hpp"
#include "raid/level/LevelData.hpp"
#include "raid/level/LevelItem.hpp"
#include "raid/level/RoomData.hpp"

class AbstractChestBehavior;
class BaseEnemyBehavior;
class ExitPointBehaviour;

class ActiveRoom {
public:
    // Stores the level object and empties the lists.
    static void Init(engine::GameObject* levelObject);
    static void SetLevelData(LevelData* levelData);
    static void SetLevelData(int worldIndex, int levelIndex);
    static void SetRoomData(const RoomData* roomData);
    // Items back to their pools; chests, enemies and custom objects destroyed; exits unloaded.
    static void Unload();
    static void UnloadCustomObjects();
    static void ClearAll();

    static void SpawnItem(LevelItem* item, const ItemEntityData& entity);
    // Adds it and calls its Init.
    static void RegisterExitPoint(ExitPointBehaviour* exitPoint);
    static void SpawnChest(const ChestEntityData& entity, const ChestData* data);
    // Null when the data, its template or the level object is missing.
    static BaseEnemyBehavior* SpawnEnemy(const EnemyData* enemyData, const EnemyEntityData& entity, bool isActive);
    static void ActivateEnemies();
    static void ClearEnemies();
    static void SpawnCustomObject(const CustomObjectData& data);
    // Coins split evenly among the enemies, other drops to the special-reward enemy; chests get
    // `chestDrop`. Empty rewards or a room without enemies give nothing.
    static void InitDrop(const std::vector<DropData>& enemyDrop, const std::vector<DropData>& chestDrop);
    // The first boss, else the first elite, else the enemy farthest along z (the first on a tie).
    static BaseEnemyBehavior* GetEnemyForSpecialReward();
    static std::vector<BaseEnemyBehavior*> GetAliveEnemies();
    // An empty list counts as all dead.
    static bool AreAllEnemiesDead();

    static engine::GameObject* LevelObject();
    static const RoomData* GetRoomData();
    static LevelData* GetLevelData();
    static std::vector<BaseEnemyBehavior*> Enemies();
    static std::vector<AbstractChestBehavior*> Chests();
    static std::vector<ExitPointBehaviour*> ExitPoints();
    static std::vector<engine::GameObject*> ActiveObjects();
    static std::vector<engine::GameObject*> CustomObjects();
    static int CurrentLevelIndex();
    static int CurrentWorldIndex();
};
