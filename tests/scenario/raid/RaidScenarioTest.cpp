// From the camp into a raid and back, twice: the raid scene comes up, the player is spawned, and the
// player and the enemies go only once the map's navigation mesh is ready; the second raid of the run
// starts as clean as the first, also when the first was left before its mesh was ready.
#include <thread>
#include <vector>

#include "GameRun.hpp"
#include "engine/core/Log.hpp"
#include "raid/balance/BalanceController.hpp"
#include "raid/characters/CharacterBehaviour.hpp"
#include "raid/enemy/BaseEnemyBehavior.hpp"
#include "raid/controllers/GameController.hpp"
#include "raid/enemy/IEnemyRoom.hpp"
#include "raid/inventory/InventoryManager.hpp"
#include "raid/level/ActiveRoom.hpp"
#include "raid/level/LevelController.hpp"
#include "raid/level/MapRoom.hpp"
#include "raid/navigation/NavMeshController.hpp"

namespace {

constexpr int kTownScene = 2;

class RaidScenario : public GameRun {
protected:
    void EnterTown(int difficulty) {
        StoreRaidLaunch(0, difficulty, 900 - 120 * difficulty);
        Enter(kTownScene);
    }
    // Runs frame by frame until the raid is active, checking on every frame before it that nobody moved
    // ahead of the mesh.
    void UntilActiveNeverAheadOfTheMesh() {
        for (int frame = 0; frame < 5'000'000 && !GameController::IsGameActive(); ++frame) {
            if (!NavMeshController::IsNavMeshCalculated()) {
                CharacterBehaviour* player = CharacterBehaviour::GetBehaviour();
                ASSERT_NE(player, nullptr);
                ASSERT_FALSE(player->IsActive()) << "the player went before the mesh";
                for (BaseEnemyBehavior* enemy : ActiveRoom::Enemies())
                    ASSERT_TRUE(enemy->IsDead()) << "an enemy went before the mesh";
            }
            std::this_thread::yield();
            engine::Loop::Frame();
        }
        ASSERT_TRUE(GameController::IsGameActive());
    }
    static void ExpectNothingOfTheRaidLeft() {
        EXPECT_FALSE(LevelController::IsLevelLoaded());
        EXPECT_EQ(LevelController::ActiveWorld(), nullptr);
        EXPECT_FALSE(LevelController::IsGameplayActive());
        EXPECT_FALSE(GameController::IsGameActive());
        EXPECT_FALSE(NavMeshController::IsNavMeshCalculated());
        EXPECT_FALSE(NavMeshController::IsRecalculating());
        EXPECT_EQ(NavMeshController::AgentsCount(), 0u);
        EXPECT_EQ(CharacterBehaviour::GetBehaviour(), nullptr);
        EXPECT_TRUE(ActiveRoom::Enemies().empty());
        EXPECT_EQ(MapRoom::Current(), nullptr);
        EXPECT_EQ(IEnemyRoom::Current(), nullptr);
    }
};

TEST_F(RaidScenario, EachRaidOfARunComesUpWithItsPlayerAndGoesOnlyOnceItsMeshIsReady) {
    for (int raid = 0; raid < 2; ++raid) {
        SCOPED_TRACE("raid " + std::to_string(raid + 1));
        EnterTown(1);
        EXPECT_EQ(Active()->name(), "废弃小镇");
        ASSERT_NE(InventoryManager::Instance(), nullptr);
        EXPECT_TRUE(InventoryManager::Instance()->IsGame);
        CharacterBehaviour* player = CharacterBehaviour::GetBehaviour();
        ASSERT_NE(player, nullptr);
        EXPECT_EQ(player->gameObject()->name(), "[CHARACTER]");
        EXPECT_EQ(player->transform()->position(), MapRoom::Current()->spawnPoint);
        EXPECT_EQ(ActiveRoom::Enemies().size(), MapRoom::Current()->enemyEntities.size());
        EXPECT_FALSE(ActiveRoom::Enemies().empty());
        EXPECT_EQ(BalanceController::UpgradesDifference(), 1) << "the stored difficulty picks the preset";

        UntilActiveNeverAheadOfTheMesh();
        EXPECT_TRUE(player->IsActive());
        EXPECT_TRUE(LevelController::IsGameplayActive());
        // A hidden boss is absent, not dead; it joins the fight when the player comes near.
        for (BaseEnemyBehavior* enemy : ActiveRoom::Enemies()) EXPECT_TRUE(!enemy->IsDead() || enemy->IsAbsent());

        engine::Loop::RunFrames(30);
        Enter(1);
        EXPECT_EQ(Active()->name(), "Camp");
        ExpectNothingOfTheRaidLeft();
    }
    for (const auto& line : engine::Log::Lines())
        EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
}

TEST_F(RaidScenario, ARaidLeftBeforeItsMeshWasReadyLeavesTheNextOneNothingToWaitFor) {
    EnterTown(0);
    ASSERT_TRUE(NavMeshController::IsRecalculating());
    Enter(1);
    ExpectNothingOfTheRaidLeft();

    EnterTown(2);
    EXPECT_EQ(BalanceController::UpgradesDifference(), 2);
    UntilActiveNeverAheadOfTheMesh();
    EXPECT_TRUE(CharacterBehaviour::GetBehaviour()->IsActive());
}

}  // namespace
