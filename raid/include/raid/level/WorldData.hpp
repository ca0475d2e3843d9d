#pragma once
// One world: its levels, its catalogue of placeable items, and the objects placed in every room.
#include <map>
#include <string>
#include <vector>

#include "engine/assets/Asset.hpp"
#include "raid/level/CustomObjectData.hpp"
#include "raid/level/ItemEntityData.hpp"
#include "raid/level/LevelItem.hpp"

class LevelData;

enum class WorldType : int { 海岛 = 1, World_02 = 2, World_03 = 3 };

// Editor data of a room layout preset; nothing in the game reads it.
struct RoomEnvironmentPreset {
    std::string name;
    std::vector<ItemEntityData> itemEntities;
    engine::Vector3 spawnPos{0.0f};
    engine::Vector3 exitPointPos{0.0f};
};

class WorldData : public engine::Asset {
public:
    void Read(engine::AssetReader& reader) override;
    void OnLoaded() override;

    // Tells each level its world and keys the catalogue by hash (a repeated hash is logged, the first kept).
    void Init();
    // Every catalogue item's pool made / destroyed.
    void LoadWorld();
    void UnloadWorld();
    // Null when the world has no such item.
    LevelItem* GetLevelItem(int hash);

    const std::string& PreviewSprite() const { return previewSprite; }
    const std::string& UniqueWorldMusicClip() const { return uniqueWorldMusicClip; }
    WorldType GetWorldType() const { return worldType; }
    const std::vector<LevelData*>& Levels() const { return levels; }
    std::vector<LevelItem>& Items() { return items; }
    const std::vector<CustomObjectData>& WorldCustomObjects() const { return worldCustomObjects; }

    std::string previewSprite;
    std::string uniqueWorldMusicClip;  // audio clip name; empty: none
    WorldType worldType = WorldType::海岛;
    std::vector<LevelData*> levels;
    std::vector<LevelItem> items;
    std::vector<RoomEnvironmentPreset> roomEnvPresets;
    std::vector<CustomObjectData> worldCustomObjects;
    std::map<int, LevelItem*> itemsDisctionary;

private:
    std::vector<engine::AssetRef<LevelData>> levelRefs_;
};
