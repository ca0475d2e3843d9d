#pragma once
// One level of a world: its rooms, its rewards and the special behaviours that follow its life.
#include <vector>

#include "engine/assets/Asset.hpp"
#include "raid/drop/DropData.hpp"
#include "raid/level/LevelSpecialBehaviour.hpp"
#include "raid/level/RoomData.hpp"

class WorldData;
class WeaponData;

enum class LevelType : int { Default = 0, Boss = 1 };

class LevelData : public engine::Asset {
public:
    void Read(engine::AssetReader& reader) override;
    void OnLoaded() override;

    // Forward to every special behaviour in order.
    void OnLevelInitialised();
    void OnLevelLoaded();
    void OnLevelUnloaded();
    void OnLevelStarted();
    void OnLevelFailed();
    void OnLevelCompleted();
    void OnRoomEntered();
    void OnRoomLeaved();

    // Chest placements in use over all rooms: standard ones, or of any type with `includeRewarded`.
    int GetChestsAmount(bool includeRewarded) const;
    // The amount of the first coin entry; 0 without one.
    int GetCoinsReward() const;
    // Every weapon-card entry whose weapon is still locked, its weapon repeated Amount times.
    std::vector<WeaponData*> GetCardsReward() const;

    LevelType Type() const { return type; }
    const std::vector<RoomData>& Rooms() const { return rooms; }
    int XPAmount() const { return xpAmount; }
    int RequiredUpg() const { return requiredUpg; }
    int EnemiesLevel() const { return enemiesLevel; }
    bool HasCharacterSuggestion() const { return hasCharacterSuggestion; }
    float HealSpawnPercent() const { return healSpawnPercent; }
    const std::vector<::DropData>& GetDropData() const { return dropData; }
    WorldData* World() const { return world; }

    LevelType type = LevelType::Default;
    std::vector<RoomData> rooms;
    int xpAmount = 0;
    int requiredUpg = 0;
    int enemiesLevel = 1;
    bool hasCharacterSuggestion = false;
    float healSpawnPercent = 0.5f;
    std::vector<::DropData> dropData;
    std::vector<LevelSpecialBehaviour*> specialBehaviours;
    WorldData* world = nullptr;  // set by WorldData::Init

private:
    std::vector<engine::AssetRef<LevelSpecialBehaviour>> behaviourRefs_;
};
