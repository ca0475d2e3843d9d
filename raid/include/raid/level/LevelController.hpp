#pragma once
// The static level service of a raid scene: it creates the level object, spawns the player, loads the
// stored template level, builds its room (items, enemies, chests, custom objects and the map's own
// spawns), rebuilds the navigation mesh and activates the player and the enemies once the mesh is
// ready. It also carries the template's room progression to completion.
//
// In a raid map the room flow never ends the raid: enemy deaths there open no exits and never complete
// the level; the raid ends only through its own ends. When the raid scene unloads, every per-raid state
// goes with it (flags, the active world and its pools, reward lists, the navigation service), so the next
// raid in the same run starts as clean as the first.
#include <vector>

#include "engine/core/Event.hpp"
#include "engine/core/GameObject.hpp"
#include "framework/core/Callbacks.hpp"
#include "raid/drop/DropData.hpp"
#include "raid/level/LevelData.hpp"
#include "raid/level/LevelSave.hpp"
#include "raid/level/LevelsDatabase.hpp"
#include "raid/level/WorldData.hpp"

class CharacterBehaviour;
class GameSettings;

class LevelController {
public:
    static constexpr const char* AREA_TEXT = "AREA {0}-{1}";

    // Once per run, from the start-up module.
    static void Init();
    static void CreateLevelObject();
    static CharacterBehaviour* SpawnPlayer();
    static void LoadCurrentLevel();
    static void LoadLevel(int worldIndex, int levelIndex);
    static void ActivateWorld(WorldData* world);
    static void DistributeRewardBetweenRooms();
    // `partsAmount` shares of floor(value / parts); the last takes the remainder. Empty below one part.
    static std::vector<int> SplitIntEqually(int value, int partsAmount);
    static void LoadRoom(int index);
    static void ActivateLevel(Corvane::SimpleCallback callback);
    static bool DoesNextRoomExist();
    static void ReloadRoom();
    static void ReviveCharacter();
    static void OnLevelFailed();
    static void UnloadLevel();
    // The raid scene's boot object is going: everything of this raid is forgotten.
    static void Unload();
    static void EnableManualExitActivation();
    static void ActivateExit();
    static void OnEnemyKilled();
    static void OnPlayerExitLevel();
    static void OnLevelCompleted();
    static void OnCoinPicked(int amount);
    static void OnRewardedCoinPicked(int amount);
    static void InitCharacterSuggestion();
    static void IncreaseLevelInSave();
    static void DisableCharacterSuggestion();
    static void OnPlayerDied();
    static void NextLevelDev();
    static void PrevLevelDev();
    static void DecreaseLevelInSaveDev();

    static LevelsDatabase* GetLevelsDatabase();
    static GameSettings* LevelSettings();
    static engine::GameObject* LevelGameObject();
    static LevelData* CurrentLevelData();
    static bool IsGameplayActive();
    static bool NeedCharacterSugession();
    static bool IsLevelLoaded();
    static int CurrentRoomIndex();
    static WorldData* ActiveWorld();
    static LevelSave* GetLevelSave();
    static CharacterBehaviour* Character();
    // The raid scene has its map: the template room flow stays out of it.
    static bool IsRaidMap();
    static int LastLevelMoneyCollected();
    static const std::vector<std::vector<DropData>>& RoomRewards();
    static const std::vector<std::vector<DropData>>& RoomChestRewards();

    static engine::Event<>& OnPlayerExitLevelEvent();
    static engine::Event<>& OnPlayerDiedEvent();
};
