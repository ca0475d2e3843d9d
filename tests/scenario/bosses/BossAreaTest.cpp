// Every raid map's boss area with the game's own content: one boss of the map's kind, hidden until the
// player comes near (the bomber) or patrolling (the sniper), two chests with rewards at its edge on the
// mesh; the town's bomber lands, fights and drops what it carries when it dies; and each boss, alone
// with a player who stands still near it, hurts them.

#include "GameRun.hpp"
#include "engine/assets/AssetDatabase.hpp"
#include "engine/nav/NavMesh.hpp"
#include "raid/characters/CharacterBehaviour.hpp"
#include "raid/chest/AbstractChestBehavior.hpp"
#include "raid/controllers/GameController.hpp"
#include "raid/drop/BaseDropBehavior.hpp"
#include "raid/drop/Drop.hpp"
#include "raid/enemy/BossBomberBehaviour.hpp"
#include "raid/enemy/BossSniperBulletBehavior.hpp"
#include "raid/inventory/MapInfo.hpp"
#include "raid/level/ActiveRoom.hpp"

namespace {

constexpr int kTownScene = 2;
constexpr int kPlantScene = 3;

class BossArea : public GameRun {
protected:
    // The launch keys are stored before the scene loads, the order map selection uses. Difficulty
    // stays 0, so the tests differ only in map and raid time.
    void EnterAndWait(int sceneIndex, int worldIndex, int time) {
        StoreRaidLaunch(worldIndex, 0, time);
        Enter(sceneIndex);
        // A failed ASSERT returns from this helper only, not from the test that called it, so each
        // test checks the boss count itself before taking the first boss.
        ASSERT_TRUE(RunUntilTheRaidIsActive());
    }
    // Filters the room's current enemies afresh on each call. A bomber still hidden is in that
    // list too, so the count is 1 before it has landed.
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
            // Any kind other than the bomber has to be the sniper, so a map with a third kind of
            // boss fails here.
            EXPECT_EQ(boss->GetEnemyType(), EnemyType::BossSniper);
            EXPECT_FALSE(boss->IsDead());
            EXPECT_EQ(boss->PatrollingPoints().size(), 3u);
        }
        const std::vector<AbstractChestBehavior*> chests = engine::FindObjectsOfType<AbstractChestBehavior>();
        ASSERT_EQ(chests.size(), 2u);
        int rewarded = 0;
        for (AbstractChestBehavior* chest : chests) {
            EXPECT_FALSE(chest->Drops().empty());
            // The bool adds 0 or 1, so a total of 1 over the two chests means exactly one of them
            // is rewarded.
            rewarded += chest->IsRewarded();
            EXPECT_TRUE(engine::NavMesh::SamplePosition(chest->transform()->position(), 1.0f).has_value());
        }
        EXPECT_EQ(rewarded, 1);
    }
}

TEST_F(BossArea, TheTownsBomberLandsWhenThePlayerComesAndDropsItsLootWhenKilled) {
    EnterAndWait(kTownScene, 0, 900);
    ASSERT_EQ(Bosses().size(), 1u);
    // The cast gives null for a boss of another kind, which the next line catches before the
    // pointer is used.
    auto* boss = dynamic_cast<BossBomberBehaviour*>(Bosses()[0]);
    ASSERT_NE(boss, nullptr);
    EXPECT_FALSE(boss->Drops().empty()) << "the level's reward plan gives the boss its coins";
    CharacterBehaviour* player = CharacterBehaviour::GetBehaviour();
    player->SetPosition(boss->Position() + engine::Vector3(0.0f, 0.0f, 6.0f));
    engine::Loop::RunUntil([boss] { return !boss->IsAbsent(); }, 600);
    ASSERT_FALSE(boss->IsAbsent()) << "the entrance clip's landing event";
    // The blow has to exceed the boss's whole health, since the next line expects this single hit
    // to kill.
    boss->TakeDamage(1e7f, boss->Position(), {0, 0, 1});
    ASSERT_TRUE(boss->IsDead());
    engine::Loop::RunSeconds(0.3);
    EXPECT_FALSE(Drop::ActiveObjects().empty());
}

TEST_F(BossArea, EachBossAloneWithAPlayerStandingNearHurtsThem) {
    // Each row pairs a build-list scene with the WorldIndex stored for it, and the boss kind
    // expected there.
    const struct {
        int scene, world;
        EnemyType kind;
    } maps[] = {{kTownScene, 0, EnemyType::BossBomber}, {kPlantScene, 1, EnemyType::BossSniper}};
    for (const auto& m : maps) {
        SCOPED_TRACE(ToString(m.kind));
        EnterAndWait(m.scene, m.world, 900);
        ASSERT_EQ(Bosses().size(), 1u);
        BaseEnemyBehavior* boss = Bosses()[0];
        ASSERT_EQ(boss->GetEnemyType(), m.kind);
        // Only the boss may hurt the player here.
        for (BaseEnemyBehavior* e : ActiveRoom::Enemies())
            if (e != boss && glm::distance(e->Position(), boss->Position()) < 40.0f) e->TakeDamage(1e7f, {}, {0, 0, 1});
        CharacterBehaviour* player = CharacterBehaviour::GetBehaviour();
        player->SetPosition(boss->Position() + engine::Vector3(0.0f, 0.0f, 7.0f));
        const float health = player->CurrentHealth();
        bool shot = false;
        engine::Loop::RunUntil(
            [&] {
                // Checked every frame because a bullet may be gone by the time the wait ends. Once
                // one has been seen, the short circuit skips the search through the scene's
                // objects.
                shot = shot || !engine::FindObjectsOfType<BossSniperBulletBehavior>().empty();
                return player->CurrentHealth() < health;
            },
            20 * 60);
        // The wait also ends after 20 * 60 = 1200 frames without a hit, so the health is compared
        // again.
        EXPECT_LT(player->CurrentHealth(), health);
        if (m.kind == EnemyType::BossSniper) EXPECT_TRUE(shot);
        // Scene 1 is the camp: the raid is left before the next row enters its own map.
        engine::SceneManager::LoadScene(1);
        engine::Loop::Frame();
    }
}

}  // namespace
