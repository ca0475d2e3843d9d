// Every raid map's boss area with the game's own content: one boss of the map's kind, hidden until the
// player comes near (the bomber) or patrolling (the sniper), two chests with rewards at its edge on the
// mesh; and the town's bomber lands, fights and drops what it carries when it dies.

#include "GameRun.hpp"
#include "engine/assets/AssetDatabase.hpp"
#include "engine/nav/NavMesh.hpp"
#include "raid/characters/CharacterBehaviour.hpp"
#include "raid/chest/AbstractChestBehavior.hpp"
#include "raid/controllers/GameController.hpp"
#include "raid/drop/BaseDropBehavior.hpp"
#include "raid/drop/Drop.hpp"
#include "raid/enemy/BossBomberBehaviour.hpp"
#include "raid/inventory/MapInfo.hpp"
#include "raid/level/ActiveRoom.hpp"

namespace {

constexpr int kTownScene = 2;

class BossArea : public GameRun {
protected:
    void EnterAndWait(int sceneIndex, int worldIndex, int time) {
        StoreRaidLaunch(worldIndex, 0, time);
        Enter(sceneIndex);
        ASSERT_TRUE(RunUntilTheRaidIsActive());
    }
    static std::vector<BaseEnemyBehavior*> Bosses() {
        std::vector<BaseEnemyBehavior*> out;
        for (BaseEnemyBehavior* e : ActiveRoom::Enemies())
            if (e->Tier() == EnemyTier::Boss) out.push_back(e);
        return out;
    }
};

TEST_F(BossArea, EveryMapHasOneBossAndTwoChestsWithRewardsOnTheMesh) {
    for (const MapInfo* map : engine::AssetDatabase::GetAll<MapInfo>()) {
        SCOPED_TRACE(map->title());
        EnterAndWait(map->SceneIndex, map->WorldIndex, map->GameOverTime);
        const std::vector<BaseEnemyBehavior*> bosses = Bosses();
        ASSERT_EQ(bosses.size(), 1u);
        BaseEnemyBehavior* boss = bosses[0];
        if (boss->GetEnemyType() == EnemyType::BossBomber) {
            EXPECT_TRUE(boss->IsAbsent()) << "the bomber waits hidden";
        } else {
            EXPECT_EQ(boss->GetEnemyType(), EnemyType::BossSniper);
            EXPECT_FALSE(boss->IsDead());
            EXPECT_EQ(boss->PatrollingPoints().size(), 3u);
        }
        const std::vector<AbstractChestBehavior*> chests = engine::FindObjectsOfType<AbstractChestBehavior>();
        ASSERT_EQ(chests.size(), 2u);
        int rewarded = 0;
        for (AbstractChestBehavior* chest : chests) {
            EXPECT_FALSE(chest->Drops().empty());
            rewarded += chest->IsRewarded();
            EXPECT_TRUE(engine::NavMesh::SamplePosition(chest->transform()->position(), 1.0f).has_value());
        }
        EXPECT_EQ(rewarded, 1);
    }
}

TEST_F(BossArea, TheTownsBomberLandsWhenThePlayerComesAndDropsItsLootWhenKilled) {
    EnterAndWait(kTownScene, 0, 900);
    ASSERT_EQ(Bosses().size(), 1u);
    auto* boss = dynamic_cast<BossBomberBehaviour*>(Bosses()[0]);
    ASSERT_NE(boss, nullptr);
    EXPECT_FALSE(boss->Drops().empty()) << "the level's reward plan gives the boss its coins";
    CharacterBehaviour* player = CharacterBehaviour::GetBehaviour();
    player->SetPosition(boss->Position() + engine::Vector3(0.0f, 0.0f, 6.0f));
    engine::Loop::RunUntil([boss] { return !boss->IsAbsent(); }, 600);
    ASSERT_FALSE(boss->IsAbsent()) << "the entrance clip's landing event";
    boss->TakeDamage(1e7f, boss->Position(), {0, 0, 1});
    ASSERT_TRUE(boss->IsDead());
    engine::Loop::RunSeconds(0.3);
    EXPECT_FALSE(Drop::ActiveObjects().empty());
}

}  // namespace
