/*
 * Runs a raid level from the saved position through its rooms to completion, failure or unloading.
 * The static methods share one State object, reached through S(). Init finds the database and the
 * save, CreateLevelObject and SpawnPlayer fill the scene, and LoadLevel shares out the rewards and
 * loads room 0. ActivateLevel then waits for the navigation mesh before the player and the enemies
 * may move. In the template flow an enemy's death leads through OnEnemyKilled and ActivateExit to
 * OnPlayerExitLevel, which swaps in the next room or completes the level.
 */
#include "raid/level/LevelController.hpp"

#include <algorithm>

#include "engine/audio/AudioClip.hpp"
#include "engine/audio/ClipLibrary.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Templates.hpp"
#include "engine/core/Transform.hpp"
#include "engine/storage/KeyValueSave.hpp"
#include "framework/audio/AudioController.hpp"
#include "framework/currency/CurrencyController.hpp"
#include "framework/haptic/Haptic.hpp"
#include "framework/loading/GameLoading.hpp"
#include "framework/save/SaveController.hpp"
#include "framework/tween/Tween.hpp"
#include "framework/tween/TransformTweenCases.hpp"
#include "framework/ui/Overlay.hpp"
#include "framework/ui/UIController.hpp"
#include "raid/balance/BalanceController.hpp"
#include "raid/characters/CharacterBehaviour.hpp"
#include "raid/characters/CharactersController.hpp"
#include "raid/control/Control.hpp"
#include "raid/control/UIGamepadButton.hpp"
#include "raid/controllers/GameController.hpp"
#include "raid/controllers/GameSettings.hpp"
#include "raid/drop/Drop.hpp"
#include "raid/enemy/BaseEnemyBehavior.hpp"
#include "raid/enemy/EnemiesDatabase.hpp"
#include "raid/enemy/IEnemyRoom.hpp"
#include "raid/enemy/EnemyController.hpp"
#include "raid/level/ActiveRoom.hpp"
#include "raid/level/ExitPointBehaviour.hpp"
#include "raid/level/MapRoom.hpp"
#include "raid/navigation/NavMeshCallback.hpp"
#include "raid/navigation/NavMeshController.hpp"
#include "raid/experience/ExperienceController.hpp"
#include "raid/ui/game/UIGame.hpp"
#include "raid/ui/pages/UICharacterSuggestion.hpp"
#include "raid/weapons/WeaponsController.hpp"
#include "ServiceState.hpp"

namespace {

// What lives for the run: the settings, the database and the save object (Init), the level the save
// points at. Everything else belongs to one raid scene and goes with Unload.
struct State {
    LevelsDatabase* levelsDatabase = nullptr;
    GameSettings* levelSettings = nullptr;
    std::shared_ptr<LevelSave> levelSave;
    // Set by Init already and kept by Unload, so a non-null value does not mean that a level is
    // loaded; isLevelLoaded tells that.
    LevelData* currentLevelData = nullptr;

    engine::Ref<engine::GameObject> levelGameObject;
    engine::Ref<engine::GameObject> backWallCollider;
    bool isLevelLoaded = false;
    // Set at the end of LoadRoom. This is the level that receives OnLevelUnloaded, and it is
    // nulled afterwards so the hook is not sent twice when UnloadLevel is followed by Unload.
    LevelData* loadedLevel = nullptr;
    int currentRoomIndex = 0;
    engine::Ref<CharacterBehaviour> characterBehaviour;
    engine::Ref<engine::GameObject> playerObject;
    WorldData* activeWorldData = nullptr;
    // While set, an enemy's death does not open the exits. LoadRoom clears it, so it has to be set
    // again for each room that needs it.
    bool manualExitActivation = false;
    // Latch that lets OnPlayerExitLevel run once per room; LoadRoom releases it for the next one.
    bool isExitEntered = false;
    // Coins picked up in this level. They are only added to the balance for display; the level's
    // coin reward is credited in OnLevelCompleted.
    int lastLevelMoneyCollected = 0;
    bool isGameplayActive = false;
    bool needCharacterSugession = false;
    // One list per room, at the same index as the room in the level.
    std::vector<std::vector<DropData>> roomRewards;
    std::vector<std::vector<DropData>> roomChestRewards;
    engine::Event<> OnPlayerExitLevelEvent;
    engine::Event<> OnPlayerDiedEvent;
};

State& S() { return ServiceState<State>(); }

// RewardsAt returns a reference, so its "no entry" answer has to be an object that outlives the
// call.
const std::vector<DropData> kNoDrops;

// The entry `i` of a reward list, or none: a plan never indexes past what it holds.
const std::vector<DropData>& RewardsAt(const std::vector<std::vector<DropData>>& lists, int i) {
    return i >= 0 && size_t(i) < lists.size() ? lists[size_t(i)] : kNoDrops;
}

// Gives the address of the first coin entry inside the level's own list.
// DistributeRewardBetweenRooms compares addresses with it to leave out exactly that entry, so a
// copy would not do here.
const DropData* CoinEntry(const LevelData& level) {
    for (const DropData& d : level.dropData)
        if (d.IsCoins()) return &d;
    return nullptr;
}

// The cast gives null when there is no game page or it is of another type, which is why the
// callers test the result.
UIGame* Hud() { return dynamic_cast<UIGame*>(Corvane::UIController::_UIGame()); }

int CoinBalance() {
    return Corvane::CurrencyController::IsInitialized() ? Corvane::CurrencyController::Get(Corvane::CurrencyType::Coins)
                                                        : 0;
}

void RefreshCoinsText() {
    // Shows the stored balance plus the level's pickups: with 200 in the balance and 15 picked up,
    // the text says 215. Call it after either part changes.
    if (UIGame* hud = Hud()) hud->UpdateCoinsText(CoinBalance() + S().lastLevelMoneyCollected);
}

void PlayClip(const engine::AudioClipPtr& clip) {
    if (clip) Corvane::AudioController::PlaySound(clip, 1.0f, 1.0f);
}

Corvane::AudioClips* Clips() { return Corvane::AudioController::AudioClips(); }

// The map's spawn point in a raid map, else the room's own.
engine::Vector3 SpawnPointOf(const RoomData& room) {
    if (MapRoom* map = MapRoom::Current()) return map->spawnPoint;
    return room.spawnPoint;
}

// Once the mesh is ready: the player and the room's enemies go.
void ActivatePlayerAndRoom() {
    // The enemies are activated even when there is no player, so a missing character does not hold
    // back the room.
    if (CharacterBehaviour* player = S().characterBehaviour.get()) {
        player->Activate(true);
        player->ActivateMovement();
        player->ActivateAgent();
    }
    ActiveRoom::ActivateEnemies();
}

// The level as the combat areas see it.
class LevelRoom final : public IEnemyRoom {
public:
    std::vector<BaseEnemyBehavior*> GetAliveEnemies() const override { return ActiveRoom::GetAliveEnemies(); }
    // Both tests are needed: currentLevelData is filled before the level loads and stays after it
    // unloads, while isLevelLoaded follows the loading itself. Without a level the numbers below
    // are zero.
    bool HasLevel() const override { return S().isLevelLoaded && S().currentLevelData; }
    int EnemiesLevel() const override { return HasLevel() ? S().currentLevelData->EnemiesLevel() : 0; }
    float HealSpawnPercent() const override { return HasLevel() ? S().currentLevelData->HealSpawnPercent() : 0.0f; }
    int RequiredUpg() const override { return HasLevel() ? S().currentLevelData->RequiredUpg() : 0; }
    bool IsGameplayActive() const override { return S().isGameplayActive; }
};

IEnemyRoom* TheLevelRoom() {
    // The object holds no data of its own and reads State on each call, so one static instance
    // serves raid after raid and the installed pointer stays valid.
    static LevelRoom room;
    return &room;
}

void OnEnemyDied(BaseEnemyBehavior*) {
    // The death is still running inside the killing hit (its body, its drops): the room end waits for
    // the next frame, and for a level object that still exists then.
    engine::GameObject* level = S().levelGameObject.get();
    if (!level) return;
    Corvane::Tween::NextFrame(level, [] { LevelController::OnEnemyKilled(); });
}

}  // namespace

// ---------------------------------------------------------------- run and scene set-up

void LevelController::Init() {
    State& s = S();
    // State outlives the scene, so what an earlier raid left in it is reset by hand.
    s.isLevelLoaded = false;
    s.isGameplayActive = false;
    s.manualExitActivation = false;
    s.isExitEntered = false;
    s.lastLevelMoneyCollected = 0;
    s.currentRoomIndex = 0;
    s.levelSettings = GameSettings::GetSettings();
    s.levelsDatabase = s.levelSettings ? s.levelSettings->LevelsDatabase() : nullptr;
    // Without a database the method stops before the save is read. LoadLevel then finds no level,
    // logs that and returns.
    if (!s.levelsDatabase) {
        engine::Log::Error("[Level Controller] The game settings name no levels database");
        return;
    }
    s.levelsDatabase->Init();
    s.levelSave = Corvane::SaveController::GetSaveObject<LevelSave>(LevelSave::kSaveName);
    // With no stored object a fresh one stands in, so the lines below and the save methods have
    // something to work on.
    if (!s.levelSave) s.levelSave = std::make_shared<LevelSave>();
    // GetLevel falls back to a random level when the saved level index is outside its world, so
    // this may not be the level the indexes name. LoadLevel looks the level up again.
    s.currentLevelData = s.levelsDatabase->GetLevel(s.levelSave->WorldIndex, s.levelSave->LevelIndex);
}

void LevelController::CreateLevelObject() {
    // The level object comes first because the rest hangs on it: it is the wall's parent, it is
    // handed to the navigation mesh and the active room, and the death handler is registered with
    // it.
    State& s = S();
    engine::GameObject* level = engine::GameObject::Create("[LEVEL]");
    level->transform()->SetPositionAndRotation(engine::Vector3(0.0f), engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f));
    level->transform()->SetLocalScale(engine::Vector3(1.0f));
    s.levelGameObject = level;
    // Reset before the lookup, so that a level without a wall template does not keep the reference
    // of an earlier scene.
    s.backWallCollider.reset();
    if (s.levelSettings && !s.levelSettings->BackWallCollider().empty())
        if (const engine::ObjectTemplate* wall = engine::Templates::Find(s.levelSettings->BackWallCollider()))
            s.backWallCollider = engine::Instantiate(*wall, {0.0f, 0.0f, -1000.0f},
                                                     engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f), level->transform());
    NavMeshController::Init(level);
    ActiveRoom::Init(level);
    BaseEnemyBehavior::OnDiedEvent().Add(level, OnEnemyDied);
    // Lets the combat code query this level; Unload takes it out again.
    IEnemyRoom::Install(TheLevelRoom());
}

CharacterBehaviour* LevelController::SpawnPlayer() {
    State& s = S();
    const engine::ObjectTemplate* prefab =
        s.levelSettings ? engine::Templates::Find(s.levelSettings->PlayerPrefab()) : nullptr;
    // Both failure paths return null before characterBehaviour is assigned, so the rest of the
    // class goes on with whatever it held before.
    if (!prefab) {
        engine::Log::Error("[Level Controller] There is no player template to spawn");
        return nullptr;
    }
    engine::GameObject* player = engine::Instantiate(*prefab);
    player->SetName("[CHARACTER]");
    auto* character = player->GetComponent<CharacterBehaviour>();
    if (!character) {
        engine::Log::Error("[Level Controller] The player template has no character behaviour");
        return nullptr;
    }
    // Each of these parts is optional. With no character selected the stats and graphics steps are
    // skipped, yet Init still runs and a current weapon is still given. Stats are set before Init,
    // and the graphics before the gun.
    CharacterData* selected = CharactersController::SelectedCharacter();
    const CharacterUpgrade* upgrade = selected ? selected->GetCurrentUpgrade() : nullptr;
    const CharacterStageData* stage = selected ? selected->GetCurrentStage() : nullptr;
    if (upgrade) character->SetStats(upgrade->stats);
    character->Init();
    if (stage && !stage->prefab.empty()) character->SetGraphics(engine::Templates::Find(stage->prefab), false, false);
    if (WeaponData* weapon = WeaponsController::GetCurrentWeapon())
        character->SetGun(weapon, weapon->GetCurrentUpgrade(), false, false, false);
    // Stored only once the character is fully set up. LoadRoom takes the player from here, so
    // SpawnPlayer has to run before LoadLevel for the player to be placed at the spawn point.
    s.characterBehaviour = character;
    s.playerObject = player;
    return character;
}

// ---------------------------------------------------------------- loading the level and its rooms

void LevelController::LoadCurrentLevel() {
    // Saved indexes are outside input: negative ones are taken as the first world and level.
    const LevelSave* save = S().levelSave.get();
    // Values that are too large pass through: GetLevel wraps the world index and draws a random
    // level for a level index beyond the world's end.
    LoadLevel(save ? std::max(save->WorldIndex, 0) : 0, save ? std::max(save->LevelIndex, 0) : 0);
}

void LevelController::LoadLevel(int worldIndex, int levelIndex) {
    State& s = S();
    // A second load is ignored until UnloadLevel or Unload clears the flag.
    if (s.isLevelLoaded) return;
    LevelData* level = s.levelsDatabase ? s.levelsDatabase->GetLevel(worldIndex, levelIndex) : nullptr;
    if (!level) {
        engine::Log::Error("[Level Controller] There is no level to load");
        return;
    }
    s.isLevelLoaded = true;
    s.isExitEntered = false;
    ActiveRoom::SetLevelData(level);
    s.currentLevelData = level;
    // The shared state and the active room already name this level, so the special behaviours can
    // query them from the hook.
    level->OnLevelInitialised();
    ActiveRoom::SetLevelData(worldIndex, levelIndex);
    // Has to come before LoadRoom: room items are looked up in the active world, and LoadWorld
    // makes their pools.
    ActivateWorld(level->World());

    // The raid launch writes the difficulty; the file is outside input, so it is kept to the three presets.
    const int difficulty = std::clamp(engine::KeyValueSave::Load<int32_t>("DifficultyIndex", 0), 0, 2);
    engine::Log::Info("当前难度：" + std::to_string(difficulty));
    BalanceController::UpdateDifficulty(false, difficulty);

    s.lastLevelMoneyCollected = 0;
    // Movement stays off until the mesh callback in ActivateLevel turns it on.
    Control::DisableMovementControl();
    RefreshCoinsText();
    if (UIGame* hud = Hud()) hud->InitRoomsUI(int(level->rooms.size()));

    s.currentRoomIndex = 0;
    // Has to come before LoadRoom, which hands the lists of room 0 to the active room.
    DistributeRewardBetweenRooms();
    LoadRoom(0);
    // LoadRoom has just passed the player to the navigation mesh. The agent is kept off until
    // ActivatePlayerAndRoom switches it on at the start of the level.
    if (CharacterBehaviour* player = s.characterBehaviour.get()) player->DisableAgent();
}

void LevelController::ActivateWorld(WorldData* world) {
    State& s = S();
    // The same world keeps its pools, so replaying a level or moving on within a world does not
    // build them again. For another world the old pools go before the new ones are made.
    if (s.activeWorldData == world) return;
    if (s.activeWorldData) s.activeWorldData->UnloadWorld();
    s.activeWorldData = world;
    if (world) world->LoadWorld();
}

void LevelController::DistributeRewardBetweenRooms() {
    State& s = S();
    s.roomRewards.clear();
    s.roomChestRewards.clear();
    const LevelData* level = s.currentLevelData;
    if (!level) return;
    const int rooms = int(level->rooms.size());
    const int chests = level->GetChestsAmount(false);
    const DropData* coins = CoinEntry(*level);
    // The coins are cut into one part per room, followed by one per standard chest. With 103
    // coins, 3 rooms and 2 such chests the parts are 20, 20, 20, 20 and 23: the rooms take the
    // first three and the chests the last two. Without a coin entry the list is empty and no coins
    // are placed.
    const std::vector<int> split = coins ? SplitIntEqually(coins->Amount, chests + rooms) : std::vector<int>{};

    for (int i = 0; i < rooms; ++i) {
        std::vector<DropData>& list = s.roomRewards.emplace_back();
        // A part of zero adds no drop. 2 coins over 5 parts give 0, 0, 0, 0 and 2, so only the
        // last part holds any.
        if (size_t(i) < split.size() && split[size_t(i)] >= 1) {
            DropData share = coins->Clone();
            share.Amount = split[size_t(i)];
            list.push_back(share);
        }
        // Everything but the shared coins waits in the last room, so the player has to get that
        // far for it.
        if (i == rooms - 1)
            for (const DropData& d : level->dropData) {
                // Compares addresses, not types: just the entry that was split is left out, and a
                // second coin entry would go whole to the last room.
                if (&d == coins) continue;
                // Cards of a weapon that is already unlocked are not dropped.
                if (d.DropType == DropableItemType::WeaponCard && WeaponsController::IsWeaponUnlocked(d.Weapon)) continue;
                list.push_back(d);
            }
    }

    int standard = 0;
    for (const RoomData& room : level->rooms) {
        if (room.chestEntities.empty()) {
            s.roomChestRewards.emplace_back();
            continue;
        }
        for (const ChestEntityData& chest : room.chestEntities) {
            std::vector<DropData>& list = s.roomChestRewards.emplace_back();
            if (!chest.IsInited || !coins) continue;
            DropData reward = coins->Clone();
            // A rewarded chest holds the full coin amount and uses up no part of the split, in
            // line with GetChestsAmount(false), which does not count it.
            if (chest.ChestType == LevelChestType::Rewarded) {
                list.push_back(reward);
                continue;
            }
            // The counter runs on across the rooms and moves only for standard chests. With 3
            // rooms the first such chest takes part 3 and the second part 4, wherever they stand.
            const size_t k = size_t(rooms + standard++);
            if (k < split.size()) {
                reward.Amount = split[k];
                list.push_back(reward);
            }
        }
    }
}

std::vector<int> LevelController::SplitIntEqually(int value, int partsAmount) {
    std::vector<int> parts;
    // Also keeps the division below from having zero parts.
    if (partsAmount < 1) return parts;
    // The cast cuts the fraction off, and what is lost goes to the last part: 10 in 4 parts gives
    // a share of 2 and a sum of 8, so the result is 2, 2, 2, 4.
    const int share = int(float(value) / float(partsAmount));
    parts.assign(size_t(partsAmount), share);
    // Multiplied in 64 bits, so the product cannot overflow an int.
    const int64_t sum = int64_t(share) * partsAmount;
    if (sum < value) parts.back() += int(value - sum);
    return parts;
}

void LevelController::LoadRoom(int index) {
    State& s = S();
    LevelData* level = s.currentLevelData;
    // An index outside the level leaves the current room and the state as they are.
    if (!level || index < 0 || size_t(index) >= level->rooms.size()) {
        engine::Log::Error("[Level Controller] The level has no room " + std::to_string(index));
        return;
    }
    const RoomData& room = level->rooms[size_t(index)];
    ActiveRoom::SetRoomData(&room);
    Drop::OnRoomLoaded();

    if (engine::GameObject* wall = s.backWallCollider.get()) wall->SetActive(false);
    // Both flags belong to a single room. If isExitEntered stayed set from the last one,
    // OnPlayerExitLevel would return at once and the level could not go on.
    s.manualExitActivation = false;
    s.isExitEntered = false;

    const engine::Vector3 spawn = SpawnPointOf(room);
    if (CharacterBehaviour* player = s.characterBehaviour.get()) {
        player->SetPosition(spawn);
        // Only the first room passes true, the value that ReloadRoom and ReviveCharacter also use
        // when the player starts over.
        player->Reload(index == 0);
        player->SpawnPos = spawn;
        NavMeshController::InvokeOrSubscribe(static_cast<INavMeshAgent*>(player));
    }

    for (const ItemEntityData& entity : room.itemEntities) {
        // An unknown hash costs only that one item: it is logged and the rest of the room still
        // loads.
        LevelItem* item = s.activeWorldData ? s.activeWorldData->GetLevelItem(entity.Hash) : nullptr;
        if (item)
            ActiveRoom::SpawnItem(item, entity);
        else
            engine::Log::Error("[Level Controller] Not found item with hash: " + std::to_string(entity.Hash) +
                               " for the world: " + (s.activeWorldData ? s.activeWorldData->name() : std::string()));
    }

    EnemiesDatabase* enemies = EnemyController::Database();
    auto spawnEnemies = [enemies](const std::vector<EnemyEntityData>& entities) {
        // With no enemy database the room loads without enemies.
        if (!enemies) return;
        for (const EnemyEntityData& entity : entities)
            ActiveRoom::SpawnEnemy(enemies->GetEnemyData(entity.EnemyType), entity, false);
    };
    spawnEnemies(room.enemyEntities);
    // The map's own enemies come with the first room only, so a later room does not spawn them a
    // second time.
    if (MapRoom* map = MapRoom::Current(); map && index == 0) spawnEnemies(map->enemyEntities);

    // Chests that are not inited are skipped here and in GetChestsAmount alike, so no coins are
    // set aside for a chest that never appears.
    for (const ChestEntityData& chest : room.chestEntities)
        if (chest.IsInited && s.levelSettings) ActiveRoom::SpawnChest(chest, s.levelSettings->GetChestData(chest.ChestType));

    for (const CustomObjectData& custom : room.roomCustomObjects) ActiveRoom::SpawnCustomObject(custom);
    if (s.levelsDatabase && s.levelSave)
        if (WorldData* world = s.levelsDatabase->GetWorld(s.levelSave->WorldIndex))
            for (const CustomObjectData& custom : world->worldCustomObjects) ActiveRoom::SpawnCustomObject(custom);

    ActiveRoom::InitDrop(RewardsAt(s.roomRewards, index), RewardsAt(s.roomChestRewards, index));

    // LoadRoom runs once per room, so the level's behaviours get both of these hooks for each room
    // and not once per level.
    level->OnLevelLoaded();
    level->OnRoomEntered();
    s.loadedLevel = level;

    // Asked for last, when the items, chests and custom objects already stand in the room and the
    // player is waiting for the mesh.
    NavMeshController::RecalculateNavMesh();
    Corvane::GameLoading::MarkAsReadyToHide();
}

void LevelController::ActivateLevel(Corvane::SimpleCallback callback) {
    State& s = S();
    EnemyController::OnLevelWillBeStarted();
    if (s.activeWorldData && !s.activeWorldData->uniqueWorldMusicClip.empty())
        GameController::PlayCustomMusic(engine::ClipLibrary::Get(s.activeWorldData->uniqueWorldMusicClip));

    // Set before the mesh is ready: from here on OnPlayerDied accepts a death.
    s.isGameplayActive = true;
    s.currentRoomIndex = 0;
    s.lastLevelMoneyCollected = 0;
    RefreshCoinsText();
    if (s.currentLevelData && !s.currentLevelData->rooms.empty())
        if (CharacterBehaviour* player = s.characterBehaviour.get())
            player->SetPosition(SpawnPointOf(s.currentLevelData->rooms.front()));

    LevelData* level = s.currentLevelData;
    // The rest may run at once or only when the mesh is built, after this method has returned. The
    // level and the callback are therefore captured by value. The caller's callback comes last,
    // when the player, the enemies, the controls and the level hook are done.
    NavMeshController::InvokeOrSubscribe(std::make_shared<NavMeshCallback>([level, callback] {
        ActivatePlayerAndRoom();
        Control::EnableMovementControl();
        if (level) level->OnLevelStarted();
        // All tags go off first, so that Game is the only one left on.
        UIGamepadButton::DisableAllTags();
        UIGamepadButton::EnableTag(UIGamepadButtonTag::Game);
        if (callback) callback();
    }));
}

bool LevelController::DoesNextRoomExist() {
    const LevelData* level = S().currentLevelData;
    // Tests the current index itself, not the one after it, so the index has to be advanced before
    // the call. In a level of 3 rooms, leaving room 2 makes it 3, and 3 is no longer below the
    // size.
    return level && S().currentRoomIndex >= 0 && size_t(S().currentRoomIndex) < level->rooms.size();
}

// ---------------------------------------------------------------- the template room flow

void LevelController::EnableManualExitActivation() { S().manualExitActivation = true; }

void LevelController::OnEnemyKilled() {
    // A raid ends only through its own ends (evacuation, death, time, quitting); the template room
    // flow would disable the player and leave for "Menu" once the last listed enemy dies.
    if (IsRaidMap()) return;
    // In manual mode a kill changes nothing here; ActivateExit has to be called directly to open
    // the room.
    if (S().manualExitActivation) return;
    ActivateExit();
}

void LevelController::ActivateExit() {
    // Runs after each kill in the template flow, but passes only when the last enemy of a loaded
    // level is dead.
    if (!S().isLevelLoaded || !ActiveRoom::AreAllEnemiesDead()) return;
    const std::vector<ExitPointBehaviour*> exits = ActiveRoom::ExitPoints();
    // A room without exit points ends at once and plays the completion sound here. Otherwise the
    // exits open, a gate plays its own sounds, and the room ends when the player walks into one.
    if (exits.empty()) {
        if (Corvane::AudioClips* clips = Clips()) PlayClip(clips->complete);
        OnPlayerExitLevel();
    } else {
        for (ExitPointBehaviour* exit : exits) exit->OnExitActivated();
    }
    Corvane::Haptic::Play(Corvane::Haptic::HAPTIC_MEDIUM);
}

void LevelController::OnPlayerExitLevel() {
    State& s = S();
    // Several exits, or an exit and a direct call, may report the same departure; only the first
    // one counts.
    if (s.isExitEntered || !s.isLevelLoaded) return;
    // Set before the drops are collected and the event is sent, so a handler that calls back into
    // this method returns at once.
    s.isExitEntered = true;
    // Drops still lying about are collected before the room is unloaded or the level is closed.
    Drop::AutoCollect();
    s.OnPlayerExitLevelEvent.Invoke();
    for (BaseEnemyBehavior* enemy : ActiveRoom::Enemies()) enemy->OnRoomDone();
    if (CharacterBehaviour* player = s.characterBehaviour.get()) player->MoveForwardAndDisable(0.3f);
    Control::DisableMovementControl();
    // Advanced before DoesNextRoomExist, which tests the new index.
    s.currentRoomIndex += 1;
    if (s.currentLevelData) s.currentLevelData->OnRoomLeaved();

    if (DoesNextRoomExist()) {
        // The swap waits for the overlay's callback and reads the state afresh there. The old room
        // is unloaded and the mesh reset before LoadRoom fills the room and asks for a new mesh;
        // unloading afterwards would take the new objects away.
        Corvane::Overlay::Show(0.3f, [] {
            State& st = S();
            if (UIGame* hud = Hud()) hud->UpdateReachedRoomUI(st.currentRoomIndex);
            ActiveRoom::Unload();
            NavMeshController::Reset();
            LoadRoom(st.currentRoomIndex);
            // Movement and enemies wait for the new room's mesh. Hiding the overlay does not, so
            // the room may be visible a little before anyone can move.
            NavMeshController::InvokeOrSubscribe(std::make_shared<NavMeshCallback>([] {
                Control::EnableMovementControl();
                ActivatePlayerAndRoom();
            }));
            Corvane::Overlay::Hide(0.3f);
        });
    } else {
        if (UIGame* hud = Hud()) hud->UpdateReachedRoomUI(s.currentRoomIndex);
        OnLevelCompleted();
    }
}

void LevelController::OnLevelCompleted() {
    State& s = S();
    // From here on OnPlayerDied returns early, so a late hit cannot turn a finished level into a
    // failed one.
    s.isGameplayActive = false;
    LevelData* level = s.currentLevelData;
    // Credits the level's whole coin reward, whatever the player picked up on the way.
    if (level && Corvane::CurrencyController::IsInitialized())
        Corvane::CurrencyController::Add(Corvane::CurrencyType::Coins, level->GetCoinsReward());
    if (level) WeaponsController::AddCards(level->GetCardsReward());
    InitCharacterSuggestion();
    // The save moves to the next level before it is marked for writing. currentLevelData still
    // points at the level just finished, so the last hook below goes to the right one.
    IncreaseLevelInSave();
    Corvane::SaveController::MarkAsSaveIsRequired();
    GameController::LevelComplete();
    if (level) level->OnLevelCompleted();
}

void LevelController::OnCoinPicked(int amount) {
    // The currency is left alone, because the level's coins are paid in OnLevelCompleted; adding
    // them here would pay them twice.
    S().lastLevelMoneyCollected += amount;
    RefreshCoinsText();
}

void LevelController::OnRewardedCoinPicked(int amount) {
    // These coins go straight into the balance and not into the level counter. The text shows the
    // sum of both, so they are counted once.
    if (Corvane::CurrencyController::IsInitialized())
        Corvane::CurrencyController::Add(Corvane::CurrencyType::Coins, amount);
    RefreshCoinsText();
}

void LevelController::InitCharacterSuggestion() {
    State& s = S();
    const LevelData* level = s.currentLevelData;
    if (!level || !level->HasCharacterSuggestion()) return;
    CharacterData* last = CharactersController::LastUnlockedCharacter();
    CharacterData* next = CharactersController::NextCharacterToUnlock();
    // Without both ends of the range there is no progress to show.
    if (!last || !next) {
        s.needCharacterSugession = false;
        return;
    }
    const float from = float(ExperienceController::GetXpPointsRequiredForLevel(last->RequiredLevel()));
    const float to = float(ExperienceController::GetXpPointsRequiredForLevel(next->RequiredLevel()));
    const float points = float(ExperienceController::ExperiencePoints());
    // Two characters asking for the same experience leave no span to fill: the bar shows full.
    const float span = to - from;
    // The bar runs from the experience needed for the last unlocked character to that for the next
    // one. With 100 and 300 needed, 150 owned and 50 from this level, it goes from 0.25 to 0.5.
    // The values are not clamped, so enough experience can pass 1.
    const float before = span > 0.0f ? (points - from) / span : 1.0f;
    // Adds the level's experience to the current points, so this has to run before that experience
    // is granted or it counts twice.
    const float after = span > 0.0f ? (points + float(level->XPAmount()) - from) / span : 1.0f;
    UICharacterSuggestion::SetData(before, after, next);
    s.needCharacterSugession = true;
}

void LevelController::DisableCharacterSuggestion() { S().needCharacterSugession = false; }

void LevelController::IncreaseLevelInSave() {
    State& s = S();
    if (!s.levelSave) return;
    if (s.levelsDatabase && s.levelsDatabase->DoesNextLevelExist(s.levelSave->WorldIndex, s.levelSave->LevelIndex)) {
        s.levelSave->LevelIndex += 1;
    } else {
        // The world index may grow past the last world, since GetWorld wraps it: with 3 worlds,
        // index 3 is world 0 again.
        s.levelSave->WorldIndex += 1;
        s.levelSave->LevelIndex = 0;
    }
}

void LevelController::DecreaseLevelInSaveDev() {
    LevelSave* save = S().levelSave.get();
    if (!save) return;
    // Steps back one level. From the first level it goes to the first level of the world before:
    // world 2, level 0 becomes world 1, level 0, while world 0, level 0 stays put.
    save->LevelIndex -= 1;
    if (save->LevelIndex < 0) {
        save->LevelIndex = 0;
        save->WorldIndex = std::max(save->WorldIndex - 1, 0);
    }
}

void LevelController::NextLevelDev() {
    // The save is moved first, then the game takes the same path as when the level complete page
    // is closed.
    DisableCharacterSuggestion();
    IncreaseLevelInSave();
    GameController::OnLevelCompleteClosed();
}

void LevelController::PrevLevelDev() {
    DisableCharacterSuggestion();
    DecreaseLevelInSaveDev();
    GameController::OnLevelCompleteClosed();
}

void LevelController::ReloadRoom() {
    State& s = S();
    // Restarts from the first room without unloading the level. Enemies and drops are made anew;
    // items and custom objects stay, so the mesh is not calculated again.
    NavMeshController::ClearAgents();
    CharacterBehaviour* player = s.characterBehaviour.get();
    if (player) {
        player->Disable();
        player->Reload(true);
    }
    ActiveRoom::ClearEnemies();
    Drop::DestroyActiveObjects();
    const LevelData* level = s.currentLevelData;
    if (!level || level->rooms.empty()) return;
    s.currentRoomIndex = 0;
    EnemiesDatabase* enemies = EnemyController::Database();
    if (enemies)
        for (const EnemyEntityData& entity : level->rooms.front().enemyEntities)
            ActiveRoom::SpawnEnemy(enemies->GetEnemyData(entity.EnemyType), entity, false);
    ActiveRoom::InitDrop(RewardsAt(s.roomRewards, 0), RewardsAt(s.roomChestRewards, 0));
    if (player) {
        player->SetPosition(SpawnPointOf(level->rooms.front()));
        player->Activate(false);
        // ClearAgents ran at the top, so the player has to be handed to the navigation mesh again.
        NavMeshController::InvokeOrSubscribe(static_cast<INavMeshAgent*>(player));
    }
}

void LevelController::ReviveCharacter() {
    State& s = S();
    CharacterBehaviour* player = s.characterBehaviour.get();
    const RoomData* room = ActiveRoom::GetRoomData();
    if (!player) return;
    if (room) player->SetPosition(SpawnPointOf(*room));
    // OnPlayerDied cleared this flag and ignores calls while it is off, so without this line a
    // second death would go unnoticed.
    s.isGameplayActive = true;
    player->Reload(true);
    player->Activate(false);
    Control::EnableMovementControl();
}

void LevelController::OnLevelFailed() {
    if (LevelData* level = S().currentLevelData) level->OnLevelFailed();
}

void LevelController::OnPlayerDied() {
    State& s = S();
    // The flag makes a death count once: the first call clears it before anything else runs, and
    // further hits return here.
    if (!s.isGameplayActive) return;
    s.isGameplayActive = false;
    s.OnPlayerDiedEvent.Invoke();
    for (BaseEnemyBehavior* enemy : ActiveRoom::Enemies()) enemy->OnRoomDone();
    Control::DisableMovementControl();
    GameController::OnLevelFailded();
}

// ---------------------------------------------------------------- unloading

void LevelController::UnloadLevel() {
    // Ends the level but keeps the active world with its pools, the player reference and the event
    // listeners, so LoadLevel can follow in the same scene. Unload lets go of those too.
    State& s = S();
    if (!s.isLevelLoaded) return;
    NavMeshController::Reset();
    Drop::DestroyActiveObjects();
    if (CharacterBehaviour* player = s.characterBehaviour.get()) player->Disable();
    // The hook runs while the room's objects are still there; ActiveRoom::Unload comes after it.
    if (s.loadedLevel) s.loadedLevel->OnLevelUnloaded();
    ActiveRoom::Unload();
    s.loadedLevel = nullptr;
    s.isLevelLoaded = false;
    s.isExitEntered = false;
}

void LevelController::Unload() {
    State& s = S();
    // The pools go with the world, and the world is forgotten, so the next raid makes them again.
    if (s.activeWorldData) s.activeWorldData->UnloadWorld();
    s.activeWorldData = nullptr;
    if (s.loadedLevel) s.loadedLevel->OnLevelUnloaded();
    s.loadedLevel = nullptr;
    s.isLevelLoaded = false;
    s.isGameplayActive = false;
    s.manualExitActivation = false;
    s.isExitEntered = false;
    s.lastLevelMoneyCollected = 0;
    s.currentRoomIndex = 0;
    s.roomRewards.clear();
    s.roomChestRewards.clear();
    // The references are let go here, while the settings, the database, the save and the current
    // level stay for the next raid.
    s.characterBehaviour.reset();
    s.playerObject.reset();
    s.levelGameObject.reset();
    s.backWallCollider.reset();
    // State lives on after the scene, so listeners of this raid would otherwise be called in the
    // next one.
    s.OnPlayerExitLevelEvent.Clear();
    s.OnPlayerDiedEvent.Clear();
    // A raid left while its mesh still builds must not leave the next one waiting.
    NavMeshController::Reset();
    Drop::DestroyActiveObjects();
    ActiveRoom::ClearAll();
    // CreateLevelObject installs the room again for the next raid.
    IEnemyRoom::Install(nullptr);
}

// ---------------------------------------------------------------- read-only

LevelsDatabase* LevelController::GetLevelsDatabase() { return S().levelsDatabase; }
GameSettings* LevelController::LevelSettings() { return S().levelSettings; }
engine::GameObject* LevelController::LevelGameObject() { return S().levelGameObject.get(); }
LevelData* LevelController::CurrentLevelData() { return S().currentLevelData; }
bool LevelController::IsGameplayActive() { return S().isGameplayActive; }
bool LevelController::NeedCharacterSugession() { return S().needCharacterSugession; }
bool LevelController::IsLevelLoaded() { return S().isLevelLoaded; }
int LevelController::CurrentRoomIndex() { return S().currentRoomIndex; }
WorldData* LevelController::ActiveWorld() { return S().activeWorldData; }
LevelSave* LevelController::GetLevelSave() { return S().levelSave.get(); }
CharacterBehaviour* LevelController::Character() { return S().characterBehaviour.get(); }
// Decided by whether a map room is present at the moment of the call, so the answer can change as
// scenes come and go.
bool LevelController::IsRaidMap() { return MapRoom::Current() != nullptr; }
int LevelController::LastLevelMoneyCollected() { return S().lastLevelMoneyCollected; }
// Refers to the live list, which LoadLevel refills and Unload empties; copy it to keep the values
// longer.
const std::vector<std::vector<DropData>>& LevelController::RoomRewards() { return S().roomRewards; }
const std::vector<std::vector<DropData>>& LevelController::RoomChestRewards() { return S().roomChestRewards; }
engine::Event<>& LevelController::OnPlayerExitLevelEvent() { return S().OnPlayerExitLevelEvent; }
engine::Event<>& LevelController::OnPlayerDiedEvent() { return S().OnPlayerDiedEvent; }
