// The enemies of a house's first opening: which spawn points fill, with which kinds, where, how many
// elites, and only once.
#include <set>

#include "LevelFixture.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Random.hpp"
#include "raid/balance/BalanceController.hpp"
#include "raid/trophy/HouseSet.hpp"
#include "raid/trophy/House_InShadow.hpp"

namespace {

using engine::GameObject;
using engine::Vector3;

// Builds houses with numbered spawn points and calls FirstInHouse, then reads the result from the
// room's list of living enemies. Point i stands at x = i, so an enemy's position tells which point
// made it. The list is shared by all houses of a test, so a test that opens several has to clear
// it or account for enemies already there.
struct HouseEnemiesTest : LevelTest {
    void SetUp() override {
        LevelTest::SetUp();
        // Adds the melee kind to the enemy data before the scene starts, so that houses can ask
        // for it as well as for pistols.
        EnemyData& melee = enemies->enemies.emplace_back();
        melee.prefab = kTestEnemyTemplate;
        melee.enemyType = EnemyType::BatMelee;
        StartRaidScene();
    }
    // A house with `points` spawn points along x (point i at x = i), the kinds `kinds` and a shadow
    // switch; the points listed in `elite` may produce elites.
    HouseSet* House(int refreshType, int points, std::vector<EnemyType> kinds, std::set<int> elite = {}) {
        GameObject* root = GameObject::Create("House");
        auto* house = root->AddComponent<HouseSet>();
        house->RefreshType = refreshType;
        house->EnemyTypes = std::move(kinds);
        for (int i = 0; i < points; ++i) {
            GameObject* point = GameObject::Create("EnemySpawn", root->transform());
            point->transform()->SetPosition({float(i), 0.0f, 5.0f});
            // The second value only permits an elite at this point; whether one appears also
            // depends on difficulty and a roll.
            house->EnemyRefreshDatas.push_back({point->transform(), elite.count(i) > 0});
        }
        house->InShadow = GameObject::Create("Shadows", root->transform())->AddComponent<House_InShadow>();
        return house;
    }
    static std::vector<BaseEnemyBehavior*> Spawned() { return ActiveRoom::GetAliveEnemies(); }
};

TEST_F(HouseEnemiesTest, AllPointsFillOnceWithTheHousesKindsAtTheirPlaces) {
    HouseSet* house = House(HouseSet::RefreshAll, 3, {EnemyType::Pistol, EnemyType::BatMelee});
    house->FirstInHouse();
    const std::vector<BaseEnemyBehavior*> first = Spawned();
    ASSERT_EQ(first.size(), 3u);
    for (size_t i = 0; i < first.size(); ++i) {
        // Checks place and order together: enemy i of the list has to stand at point i.
        EXPECT_NEAR(first[i]->transform()->position().x, float(i), 1e-4f);
        EXPECT_TRUE(first[i]->GetEnemyType() == EnemyType::Pistol || first[i]->GetEnemyType() == EnemyType::BatMelee);
    }
    // The first opening also switches the house's shadows off.
    EXPECT_FALSE(house->InShadow->gameObject()->activeSelf());
    house->FirstInHouse();  // a second door, or the same one again
    EXPECT_EQ(Spawned().size(), 3u);
}

TEST_F(HouseEnemiesTest, SomePointsMeansNoneUpToAllButOneTheFirstInOrder) {
    std::set<size_t> counts;
    // The count is random, so the house is opened many times. If 0 to 3 are equally likely, 60
    // runs miss one of them with a chance of about 4 * 0.75^60, roughly one in eight million.
    for (int run = 0; run < 60; ++run) {
        // Without this the enemies of earlier runs would be counted again.
        ActiveRoom::ClearEnemies();
        HouseSet* house = House(HouseSet::RefreshSome, 4, {EnemyType::Pistol});
        house->FirstInHouse();
        const std::vector<BaseEnemyBehavior*> spawned = Spawned();
        counts.insert(spawned.size());
        // Enemy i at x = i means that the filled points are the first ones, without gaps: a count
        // of 2 fills points 0 and 1.
        for (size_t i = 0; i < spawned.size(); ++i) EXPECT_NEAR(spawned[i]->transform()->position().x, float(i), 1e-4f);
        engine::Destroy(house->gameObject());
    }
    EXPECT_EQ(counts, (std::set<size_t>{0, 1, 2, 3}));
}

TEST_F(HouseEnemiesTest, OtherRefreshTypesFillNothing) {
    // None of these equals RefreshAll or RefreshSome. As nothing spawns, the list needs no
    // clearing between rounds.
    for (int type : {0, 3, -1}) {
        House(type, 3, {EnemyType::Pistol})->FirstInHouse();
        EXPECT_TRUE(Spawned().empty()) << type;
    }
}

TEST_F(HouseEnemiesTest, AtTheEasiestDifficultyNoHouseEnemyIsElite) {
    // The rest only makes sense at difficulty 0. All six points permit elites, so the difficulty
    // alone has to rule them out.
    ASSERT_EQ(BalanceController::UpgradesDifference(), 0);
    House(HouseSet::RefreshAll, 6, {EnemyType::Pistol}, {0, 1, 2, 3, 4, 5})->FirstInHouse();
    ASSERT_EQ(Spawned().size(), 6u);
    for (const BaseEnemyBehavior* enemy : Spawned()) EXPECT_EQ(enemy->Tier(), EnemyTier::Regular);
}

TEST_F(HouseEnemiesTest, EliteChancesByDifficulty) {
    struct Row {
        int difficulty, roll;
        bool elite;
    };
    // The rows pin both sides of each limit: at difficulty 1 a roll has to exceed 50, at 2 it has
    // to exceed 30, and at 0 even 99 isn't enough.
    for (const Row& row : {Row{0, 99, false}, Row{1, 50, false}, Row{1, 51, true}, Row{1, 99, true},
                           Row{2, 30, false}, Row{2, 31, true}, Row{2, 0, false}})
        EXPECT_EQ(EnemyRefreshData::EliteAt(row.difficulty, row.roll), row.elite)
            << "difficulty " << row.difficulty << ", roll " << row.roll;
}

TEST_F(HouseEnemiesTest, AHouseMissingItsKindsOrItsShadowSwitchIsLogged) {
    HouseSet* noKinds = House(HouseSet::RefreshAll, 2, {});
    noKinds->FirstInHouse();
    EXPECT_TRUE(Spawned().empty());
    EXPECT_TRUE(engine::Log::Contains("no enemy kinds"));

    HouseSet* noShadow = House(HouseSet::RefreshAll, 2, {EnemyType::Pistol});
    engine::Destroy(noShadow->InShadow->gameObject());
    // The handle is emptied as well, so the house sees no switch at all. Its enemies still spawn,
    // and the count is exactly 2 because the first house made none.
    noShadow->InShadow = {};
    noShadow->FirstInHouse();
    EXPECT_EQ(Spawned().size(), 2u);
    EXPECT_TRUE(engine::Log::Contains("no shadow switch"));
}

}  // namespace
