// The level controller and the active room: building room 0, activation once the mesh is ready, the
// template room flow (and that it never ends a raid), the reward plan, and a clean second raid.
#include <thread>

#include "LevelFixture.hpp"
#include "engine/core/Application.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/storage/KeyValueSave.hpp"
#include "framework/pool/PoolManager.hpp"
#include "framework/save/SaveController.hpp"
#include "framework/ui/Overlay.hpp"
#include "framework/ui/UIController.hpp"
#include "raid/balance/BalanceController.hpp"
#include "raid/characters/CharacterBehaviour.hpp"
#include "raid/characters/CharactersController.hpp"
#include "raid/characters/CharactersDatabase.hpp"
#include "raid/experience/ExperienceController.hpp"
#include "raid/experience/ExperienceDatabase.hpp"
#include "raid/enemy/IEnemyRoom.hpp"
#include "raid/level/GateExitPointBehaviour.hpp"
#include "raid/navigation/NavMeshController.hpp"

namespace {

constexpr const char* kTestPlayer = "Test Player";
constexpr const char* kTestItem = "Test Item";
constexpr const char* kTestGate = "Test Gate";

class LevelControllerTest : public LevelTest {
protected:
    // The data path is set before the save is reset, so that saves made by a test go to its
    // temporary folder.
    void SetUp() override {
        LevelTest::SetUp();
        engine::Application::SetPersistentDataPath(TempDir());
        engine::KeyValueSave::Reset();
        // Templates are found by name. The controller spawns whatever is registered under
        // settings->playerPrefab, so this name and the one assigned below must agree.
        engine::Templates::Register(kTestPlayer, [](engine::Transform* parent) {
            engine::GameObject* go = engine::GameObject::Create(kTestPlayer, parent);
            go->AddComponent<CharacterBehaviour>();
            return go;
        });
        engine::Templates::Register(kTestItem, [](engine::Transform* parent) {
            return engine::GameObject::Create(kTestItem, parent);
        });
        engine::Templates::Register(kTestGate, [](engine::Transform* parent) {
            engine::GameObject* go = engine::GameObject::Create(kTestGate, parent);
            // The component makes the object an exit: without it, the active room would list no
            // exit point for the gate.
            go->AddComponent<GateExitPointBehaviour>();
            return go;
        });
        settings->playerPrefab = kTestPlayer;
        // One world with one level is enough for most tests, and it makes level 0 also the world's
        // last.
        world = AddWorld(1);
        level = world->levels[0];
    }
    void TearDown() override {
        // Clears saved progress, such as the difficulty or level index, before the base class
        // takes the rest down.
        engine::KeyValueSave::Reset();
        LevelTest::TearDown();
    }
    // The bootstrap's order: level object, player, level, activation.
    void BootRaid() {
        StartRaidScene();
        // Each boot spawns a new player, so the pointer kept from an earlier raid is replaced
        // here.
        player = LevelController::SpawnPlayer();
        LevelController::LoadCurrentLevel();
        // The callback runs when the level is activated, after the mesh is ready, and not during
        // this call. Counting the calls shows both a missing and a repeated activation. It holds
        // this fixture's pointer.
        LevelController::ActivateLevel([this] { ++activations; });
    }
    // Steps the engine loop until the mesh is done, since waiting alone would run no frames. The
    // yield lets other threads have the processor between checks.
    static void UntilMeshReady() {
        engine::Loop::RunUntil([] {
            std::this_thread::yield();
            return NavMeshController::IsNavMeshCalculated();
        }, 5'000'000);
    }
    // The raid scene goes: the bootstrap's clean-up, then the scene's objects.
    void LeaveRaid() {
        // Unload comes first, while the objects it cleans up after still exist.
        LevelController::Unload();
        // The controller and level object go at once, while the roots below are only marked and go
        // in the closing frame. Marking leaves the scene's objects in place during the loop.
        if (controller) engine::DestroyImmediate(controller->gameObject());
        if (engine::GameObject* l = ActiveRoom::LevelObject()) engine::DestroyImmediate(l);
        // Only the player, map rooms and the level root are removed. Other roots, such as a test's
        // balance host, survive and must be destroyed by the test that made them.
        for (engine::GameObject* root : engine::SceneManager::GetActiveScene()->GetRootGameObjects())
            if (root->GetComponent<CharacterBehaviour>() || root->GetComponent<MapRoom>() ||
                root->name() == "[LEVEL]")
                engine::Destroy(root);
        engine::Loop::Frame();
    }
    // One huge hit kills whatever health an enemy has. Walking the room's list meanwhile works
    // because a death leaves the body listed; only destroying the object takes it off.
    void KillAll() {
        for (BaseEnemyBehavior* enemy : ActiveRoom::Enemies()) enemy->TakeDamage(1e6f, {}, {0, 0, 1});
    }

    WorldData* world = nullptr;
    LevelData* level = nullptr;
    // Points at the player of the latest BootRaid. LeaveRaid destroys that object, so the pointer
    // must not be used again until the next boot.
    CharacterBehaviour* player = nullptr;
    // Adds up over all boots in a test, so a test of a second raid sets it back to 0 first.
    int activations = 0;
};

TEST_F(LevelControllerTest, RoomEnemiesAndThePlayerWaitForTheMeshAndGoOnceItIsReady) {
    level->rooms[0].spawnPoint = {3, 0, 4};
    level->rooms[0].enemyEntities = {EnemyAt({5, 0, 5}), EnemyAt({-5, 0, 8})};
    BootRaid();
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->gameObject()->name(), "[CHARACTER]");
    EXPECT_EQ(CharacterBehaviour::GetBehaviour(), player);
    // The player already stands at the room's spawn point before activation. Only its activity
    // waits for the mesh.
    EXPECT_EQ(player->transform()->position(), engine::Vector3(3, 0, 4));
    ASSERT_EQ(ActiveRoom::Enemies().size(), 2u);
    EXPECT_TRUE(ActiveRoom::Enemies()[0]->IsDead()) << "spawned inactive: dead until initialised";
    EXPECT_FALSE(player->IsActive());
    EXPECT_EQ(activations, 0);

    UntilMeshReady();
    EXPECT_EQ(activations, 1);
    EXPECT_TRUE(player->IsActive());
    EXPECT_TRUE(LevelController::IsGameplayActive());
    for (BaseEnemyBehavior* enemy : ActiveRoom::Enemies()) EXPECT_FALSE(enemy->IsDead());
    // What the combat areas read of the room.
    IEnemyRoom* room = IEnemyRoom::Current();
    ASSERT_NE(room, nullptr);
    EXPECT_EQ(room->GetAliveEnemies().size(), 2u);
    EXPECT_TRUE(room->HasLevel());
    EXPECT_TRUE(room->IsGameplayActive());
    // Unloading withdraws the room from its readers, so code that asks for the current room must
    // accept null between raids.
    LevelController::Unload();
    EXPECT_EQ(IEnemyRoom::Current(), nullptr);
}

TEST_F(LevelControllerTest, TheMapGivesRoomZeroItsSpawnPointAndItsRegularEnemies) {
    // The map's position becomes the player's spawn point in place of the one in the room data.
    MapRoom* map = AddMapRoom({10, 0, -20});
    EnemyEntityData patrol = EnemyAt({30, 0, 30});
    // With two or more points the start is the middle of the first two: (20, 0, 20) and (24, 0,
    // 20) give (22, 0, 20). The placed position (30, 0, 30) is then not used.
    patrol.PathPoints = {{20, 0, 20}, {24, 0, 20}, {24, 0, 30}};
    EnemyEntityData guard = EnemyAt({-30, 0, 30});
    guard.PathPoints = {{-28, 0, 30}};
    map->enemyEntities = {patrol, guard};
    level->rooms[0].enemyEntities = {EnemyAt({1, 0, 1})};
    BootRaid();
    EXPECT_EQ(player->transform()->position(), engine::Vector3(10, 0, -20));
    EXPECT_EQ(player->SpawnPos, engine::Vector3(10, 0, -20));
    // The room's own enemy comes first, at index 0, followed by the map's two in their order.
    const std::vector<BaseEnemyBehavior*> spawned = ActiveRoom::Enemies();
    ASSERT_EQ(spawned.size(), 3u);
    EXPECT_EQ(spawned[1]->Position(), engine::Vector3(22, 0, 20)) << "a patrol starts between its first two points";
    EXPECT_EQ(spawned[1]->PatrollingPoints().size(), 3u);
    EXPECT_EQ(spawned[2]->Position(), engine::Vector3(-30, 0, 30)) << "one patrol point: it stays where it stands";
}

TEST_F(LevelControllerTest, LoadingTwiceInOneSceneBuildsTheLevelOnce) {
    level->rooms[0].enemyEntities = {EnemyAt({5, 0, 5})};
    BootRaid();
    // The second load is ignored. Otherwise the list would hold two enemies from one placement.
    LevelController::LoadLevel(0, 0);
    EXPECT_EQ(ActiveRoom::Enemies().size(), 1u);
}

TEST_F(LevelControllerTest, InARaidMapTheLastEnemyDyingNeverEndsTheRaid) {
    // The map room is what marks this as a raid map. Without one, the same deaths complete the
    // level, as the template room tests show.
    AddMapRoom();
    level->rooms[0].enemyEntities = {EnemyAt({5, 0, 5}), EnemyAt({6, 0, 6})};
    BootRaid();
    UntilMeshReady();
    KillAll();
    // Leaves the room flow time to act: the template rooms react within two frames of the last
    // death, so three would reveal an unwanted ending.
    engine::Loop::RunFrames(3);
    EXPECT_TRUE(LevelController::IsLevelLoaded());
    EXPECT_TRUE(LevelController::IsGameplayActive());
    EXPECT_TRUE(player->IsActive()) << "the player is not sent on";
    EXPECT_EQ(ActiveRoom::Enemies().size(), 2u) << "the bodies stay in the room";
}

TEST_F(LevelControllerTest, TheTemplateRoomEndWaitsForTheFrameAfterTheKillingHit) {
    level->rooms[0].enemyEntities = {EnemyAt({5, 0, 5}), EnemyAt({6, 0, 6})};
    BootRaid();
    UntilMeshReady();
    // A copy of the list, so the enemies can still be reached after the level completes.
    std::vector<BaseEnemyBehavior*> enemies = ActiveRoom::Enemies();
    enemies[0]->TakeDamage(1e6f, {}, {0, 0, 1});
    engine::Loop::Frame();
    EXPECT_TRUE(LevelController::IsGameplayActive()) << "one of two dead: nothing changes";

    bool levelStillThereDuringTheHit = false;
    // Added after the first death, so it records the second only. The flag starts false, which
    // means a handler that never ran fails the test too.
    BaseEnemyBehavior::OnDiedEvent().Add([&](BaseEnemyBehavior*) {
        levelStillThereDuringTheHit = LevelController::IsGameplayActive() && ActiveRoom::LevelObject();
    });
    enemies[1]->TakeDamage(1e6f, {}, {0, 0, 1});
    EXPECT_TRUE(levelStillThereDuringTheHit);
    // TakeDamage has returned and the level still runs. The ending is left to a later frame so
    // that the room is not ended while the killing hit and its listeners are still at work.
    EXPECT_TRUE(LevelController::IsGameplayActive());
    engine::Loop::Frame();
    engine::Loop::Frame();
    EXPECT_FALSE(LevelController::IsGameplayActive()) << "the one room is done: the level completes";
    // The enemy is told once that the room is done; a count of 2 would mean the ending ran twice.
    EXPECT_EQ(static_cast<TestEnemy*>(enemies[0])->roomDone, 1);
}

TEST_F(LevelControllerTest, TheTemplateRoomFlowOpensTheGateBuildsTheNextRoomAndMovesTheSaveOnAtTheEnd) {
    level->rooms.resize(2);
    level->rooms[0].enemyEntities = {EnemyAt({5, 0, 5})};
    // Only room 0 gets a gate. Room 1 has no exit, and that is what later makes its clearing
    // complete the level.
    level->rooms[0].roomCustomObjects = {
        CustomObjectData(kTestGate, {0, 0, 20}, engine::Quaternion(1, 0, 0, 0), engine::Vector3(1))};
    level->rooms[1].spawnPoint = {0, 0, -30};
    level->rooms[1].enemyEntities = {EnemyAt({1, 0, 1}), EnemyAt({2, 0, 2})};
    // The scene's overlay covers the walk out and the room change.
    auto* canvas = engine::GameObject::Create("Canvas")->AddComponent<Corvane::UIController>();
    Corvane::Overlay::Init(canvas);
    BootRaid();
    UntilMeshReady();
    ASSERT_EQ(ActiveRoom::ExitPoints().size(), 1u);
    ExitPointBehaviour* gate = ActiveRoom::ExitPoints()[0];
    EXPECT_FALSE(gate->IsExitActivated());

    // Clearing the room opens the gate but does not advance the room index, which changes only
    // when the player enters the exit.
    KillAll();
    engine::Loop::RunFrames(2);
    EXPECT_TRUE(gate->IsExitActivated()) << "the room is clear: its gate opens";
    EXPECT_TRUE(player->IsActive()) << "an open gate waits for the player";
    EXPECT_EQ(LevelController::CurrentRoomIndex(), 0);

    gate->OnPlayerEnteredExit();
    // The index moves on at once, while the new room is built later behind the overlay. Between
    // the two, the index and the room's contents do not belong together.
    EXPECT_EQ(LevelController::CurrentRoomIndex(), 1);
    engine::Loop::RunSeconds(0.4);
    ASSERT_EQ(ActiveRoom::Enemies().size(), 2u) << "the second room is built";
    // The first room's gate has left the list along with its room, so the gate pointer above must
    // not be used from here on.
    EXPECT_TRUE(ActiveRoom::ExitPoints().empty());
    // Every room needs its own mesh, so the player and the new enemies wait a second time.
    UntilMeshReady();
    EXPECT_TRUE(player->IsActive()) << "the player goes on in the next room";
    EXPECT_EQ(player->transform()->position(), engine::Vector3(0, 0, -30));
    for (BaseEnemyBehavior* enemy : ActiveRoom::Enemies()) EXPECT_FALSE(enemy->IsDead());

    KillAll();
    engine::Loop::RunFrames(2);
    EXPECT_FALSE(LevelController::IsGameplayActive()) << "no exit in the last room: the level completes";
    // The world has a single level, so finishing level 0 carries over: WorldIndex goes from 0 to 1
    // and LevelIndex starts again at 0.
    EXPECT_EQ(LevelController::GetLevelSave()->WorldIndex, 1) << "the world's last level moves the save on";
    EXPECT_EQ(LevelController::GetLevelSave()->LevelIndex, 0);
}

TEST_F(LevelControllerTest, WithManualExitActivationEnemyDeathsOpenNoExit) {
    level->rooms[0].enemyEntities = {EnemyAt({5, 0, 5})};
    level->rooms[0].roomCustomObjects = {
        CustomObjectData(kTestGate, {0, 0, 20}, engine::Quaternion(1, 0, 0, 0), engine::Vector3(1))};
    BootRaid();
    UntilMeshReady();
    // Called once the room is built and before the kill, so the death already finds automatic
    // opening switched off.
    LevelController::EnableManualExitActivation();
    KillAll();
    engine::Loop::RunFrames(2);
    ASSERT_EQ(ActiveRoom::ExitPoints().size(), 1u);
    EXPECT_FALSE(ActiveRoom::ExitPoints()[0]->IsExitActivated());
    LevelController::ActivateExit();
    EXPECT_TRUE(ActiveRoom::ExitPoints()[0]->IsExitActivated()) << "only the tutorial's own call opens it";
}

TEST_F(LevelControllerTest, OnlyALevelThatAsksSuggestsTheNextCharacterToUnlock) {
    Corvane::SaveController::Init(0.0f);
    auto* experience = Add<ExperienceDatabase>("experience");
    // Fills the experience table in rising order, one entry for each level's threshold.
    for (int required : {0, 100, 250, 500}) experience->experienceData.emplace_back().experienceRequired = required;
    engine::GameObject::Create("[XP]")->AddComponent<ExperienceController>()->Init(experience);
    auto* characters = Add<CharactersDatabase>("characters");
    // The first character needs level 1, which a new player has; the second needs level 3 and is
    // the one still to unlock.
    for (int required : {1, 3}) {
        CharacterData* c = Add<CharacterData>("character " + std::to_string(required));
        c->requiredLevel = required;
        characters->characters.push_back(c);
    }
    engine::GameObject::Create("[CHARACTERS]")->AddComponent<CharactersController>()->Init(characters);
    BootRaid();

    // The answer is worked out by this call and then kept. Each change to the data below therefore
    // needs another call before it shows.
    LevelController::InitCharacterSuggestion();
    EXPECT_FALSE(LevelController::NeedCharacterSugession()) << "the level does not ask";
    level->hasCharacterSuggestion = true;
    LevelController::InitCharacterSuggestion();
    EXPECT_TRUE(LevelController::NeedCharacterSugession());
    // Takes away the level 3 character. The one that is left is already within reach, so there is
    // nothing to suggest although the level still asks.
    characters->characters.pop_back();
    LevelController::InitCharacterSuggestion();
    EXPECT_FALSE(LevelController::NeedCharacterSugession()) << "nobody left to unlock";
}

TEST_F(LevelControllerTest, EnemiesDestroyedAfterDeathLeaveTheRoomLists) {
    level->rooms[0].enemyEntities = {EnemyAt({5, 0, 5}), EnemyAt({6, 0, 6})};
    BootRaid();
    UntilMeshReady();
    BaseEnemyBehavior* first = ActiveRoom::Enemies()[0];
    first->TakeDamage(1e6f, {}, {0, 0, 1});
    // Death alone keeps an enemy in the list; destroying its object removes it. The first pointer
    // is invalid after this line.
    engine::DestroyImmediate(first->gameObject());
    EXPECT_EQ(ActiveRoom::Enemies().size(), 1u);
    EXPECT_EQ(ActiveRoom::GetAliveEnemies().size(), 1u);
    // Guards against the removal being taken for a cleared room: the second enemy still lives.
    EXPECT_FALSE(ActiveRoom::AreAllEnemiesDead());
}

TEST_F(LevelControllerTest, TheRewardPlanToleratesMissingCoinsEmptyRoomsAndSeveralChestsInARoom) {
    level->rooms.resize(2);
    ChestEntityData chest;
    chest.IsInited = true;
    level->rooms[0].chestEntities = {chest, chest, chest};  // more chest lists than rooms
    BootRaid();
    // Coin shares are kept per room, so an empty room still has its entry. Chest rewards are not
    // one per room: two rooms give four lists here, and code must not index them by room number.
    EXPECT_EQ(LevelController::RoomRewards().size(), 2u);
    EXPECT_TRUE(LevelController::RoomRewards()[0].empty()) << "no coin entry: no shares";
    EXPECT_EQ(LevelController::RoomChestRewards().size(), 4u);

    // Leaving first is needed because a second load in the same scene is ignored, and the new
    // rewards would never be shared out.
    LeaveRaid();
    level->dropData = {DropData{DropableItemType::Currency, Corvane::CurrencyType::Coins, nullptr, 50},
                       DropData{DropableItemType::Heal, Corvane::CurrencyType::Coins, nullptr, 20}};
    level->rooms.resize(1);
    level->rooms[0].chestEntities.clear();
    // The z values 1, 9 and 4 put the farthest enemy in the middle of the list, so picking the
    // first or the last by position would fail.
    level->rooms[0].enemyEntities = {EnemyAt({0, 0, 1}), EnemyAt({0, 0, 9}), EnemyAt({0, 0, 4})};
    BootRaid();
    ASSERT_EQ(LevelController::RoomRewards().size(), 1u);
    const std::vector<BaseEnemyBehavior*> enemies = ActiveRoom::Enemies();
    ASSERT_EQ(enemies.size(), 3u);
    EXPECT_EQ(enemies[0]->Drops().size(), 1u);
    // 50 coins over 3 enemies is 16 each with 2 left over, giving 16, 16 and 18. The sum stays 50.
    EXPECT_EQ(enemies[0]->Drops()[0].Amount, 16);
    EXPECT_EQ(enemies[2]->Drops()[0].Amount, 18) << "the last share takes the remainder";
    ASSERT_EQ(enemies[1]->Drops().size(), 2u) << "the heal goes to the enemy farthest along z";
    // The heal is added behind the coin share, which stays at index 0.
    EXPECT_EQ(enemies[1]->Drops()[1].DropType, DropableItemType::Heal);
}

TEST_F(LevelControllerTest, TheSavedDifficultyIsKeptToTheThreePresets) {
    auto* balance = Add<BalanceDatabase>("balance");
    balance->difficultyPresets = {{"a", 1, 1, 1, 1}, {"b", 1, 1, 1, 2}, {"c", 1, 1, 1, 3}};
    // The stored number is brought into the range 0 to 2: 7 becomes 2, -3 becomes 0 and 1 stays.
    for (auto [stored, used] : {std::pair{7, 2}, {-3, 0}, {1, 1}}) {
        engine::KeyValueSave::Save("DifficultyIndex", int32_t(stored));
        auto* host = engine::GameObject::Create("balance")->AddComponent<BalanceController>();
        host->Init(balance);
        // Empties the log before the boot, so a message from an earlier round cannot satisfy the
        // check below.
        engine::Log::Clear();
        BootRaid();
        EXPECT_EQ(BalanceController::UpgradesDifference(), used) << stored;
        EXPECT_TRUE(engine::Log::Contains("当前难度：" + std::to_string(used))) << stored;
        LeaveRaid();
        // LeaveRaid does not remove the balance host, so it goes here before the next round makes
        // its own.
        engine::DestroyImmediate(host->gameObject());
    }
}

TEST_F(LevelControllerTest, ASecondRaidInTheSameWorldMakesTheWorldsPoolsAgainAndWaitsForItsOwnMesh) {
    LevelItem& item = world->items.emplace_back();
    item.prefab = kTestItem;
    item.hash = 7;
    // The placement names its item by hash only. The 7 must match the hash given to the world's
    // item above, or nothing is spawned.
    level->rooms[0].itemEntities = {ItemEntityData(7, {2, 0, 2}, engine::Quaternion(1, 0, 0, 0), engine::Vector3(1))};
    BootRaid();
    EXPECT_EQ(ActiveRoom::ActiveObjects().size(), 1u);
    // The pool's name is built from a fixed prefix and the prefab name.
    EXPECT_TRUE(Corvane::PoolManager::PoolExists(std::string("WorldItem_") + kTestItem));
    // The raid ends while its mesh still builds.
    ASSERT_TRUE(NavMeshController::IsRecalculating());
    LeaveRaid();
    EXPECT_EQ(LevelController::ActiveWorld(), nullptr);
    EXPECT_FALSE(Corvane::PoolManager::PoolExists(std::string("WorldItem_") + kTestItem));
    // Leaving also ends the running mesh work, so its late result cannot pass for the next raid's
    // mesh.
    EXPECT_FALSE(NavMeshController::IsRecalculating());
    EXPECT_FALSE(LevelController::IsLevelLoaded());

    activations = 0;
    BootRaid();
    EXPECT_TRUE(Corvane::PoolManager::PoolExists(std::string("WorldItem_") + kTestItem));
    ASSERT_EQ(ActiveRoom::ActiveObjects().size(), 1u);
    EXPECT_TRUE(ActiveRoom::ActiveObjects()[0]->activeSelf());
    EXPECT_FALSE(player->IsActive()) << "the new raid waits for its own mesh";
    UntilMeshReady();
    // Exactly one, from the second raid. A callback left over from the abandoned first raid would
    // make it two.
    EXPECT_EQ(activations, 1);
    EXPECT_TRUE(player->IsActive());
}

TEST_F(LevelControllerTest, AMissingWorldItemIsLoggedAndTheRoomStillBuilds) {
    // The world has no items, so hash 99 matches nothing. The error must name both the hash and
    // the world, which is what someone correcting the level data needs.
    level->rooms[0].itemEntities = {ItemEntityData(99, {}, engine::Quaternion(1, 0, 0, 0), engine::Vector3(1))};
    level->rooms[0].enemyEntities = {EnemyAt({5, 0, 5})};
    BootRaid();
    EXPECT_TRUE(engine::Log::Contains("[Level Controller] Not found item with hash: 99 for the world: world 0"));
    // The enemy proves that building goes on past the bad placement.
    EXPECT_EQ(ActiveRoom::Enemies().size(), 1u);
}

}  // namespace
