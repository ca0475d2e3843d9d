// The player's bullets over real physics: walls stop them, triggers and the shooter do not, fast
// bullets do not pass through thin walls or enemies, an enemy is hit once, dead ones are flown
// through, and a bullet that meets nothing expires.
#include <gtest/gtest.h>

#include "PlayerArena.hpp"

using engine::Vector3;

namespace {

struct BulletTest : PlayerArena {
    void SetUp() override {
        PlayerArena::SetUp();
        pool = std::make_unique<Corvane::Pool>(*engine::Templates::Find(kBullet), "Bullet Test");
    }
    void TearDown() override {
        pool.reset();
        PlayerArena::TearDown();
    }
    // A bullet at `at` flying along +z.
    PlayerBulletBehavior* Fire(Vector3 at, float speed, float damage = 10.0f, float disableTime = 2.0f,
                               bool disableOnHit = true) {
        auto* bullet = pool->GetPooledComponent<PlayerBulletBehavior>();
        bullet->transform()->SetPositionAndRotation(at, engine::math::Identity());
        bullet->Init(damage, speed, nullptr, disableTime, disableOnHit);
        return bullet;
    }
    std::unique_ptr<Corvane::Pool> pool;
};

TEST_F(BulletTest, AWallStopsABulletAndTheEnemyBehindItIsSpared) {
    Wall({0, 1, 5}, {4, 3, 0.5f});
    ArenaEnemy* enemy = Enemy({0, 0, 8});
    PlayerBulletBehavior* bullet = Fire({0, 1, 0}, 20.0f);
    Seconds(0.5f);
    EXPECT_FALSE(bullet->IsFlying());
    EXPECT_NEAR(bullet->transform()->position().z, 4.75f, 0.05f) << "it stops on the wall's face";
    EXPECT_TRUE(enemy->hits.empty());
    Seconds(0.2f);
    EXPECT_FALSE(bullet->gameObject()->activeSelf()) << "hidden after its hide time";
}

TEST_F(BulletTest, FastBulletsDoNotPassThroughThinWallsOrEnemies) {
    struct Case {
        float speed;
        bool enemyFirst;
    } cases[] = {{500.0f, false}, {500.0f, true}, {2000.0f, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.speed << (c.enemyFirst ? " enemy first" : " wall first"));
        engine::GameObject* wall = Wall({0, 1, c.enemyFirst ? 9.0f : 3.0f}, {4, 3, 0.05f});
        ArenaEnemy* enemy = Enemy({0, 0, c.enemyFirst ? 3.0f : 9.0f});
        PlayerBulletBehavior* bullet = Fire({0, 1, 0}, c.speed);
        Steps(3);
        EXPECT_FALSE(bullet->IsFlying());
        EXPECT_EQ(enemy->hits.size(), c.enemyFirst ? 1u : 0u);
        EXPECT_LT(bullet->transform()->position().z, 9.5f);
        engine::DestroyImmediate(wall);
        engine::DestroyImmediate(enemy->gameObject());
    }
}

TEST_F(BulletTest, TriggersAndTheShooterAreNotInTheWay) {
    Equip({});
    Spawn({0, 0, 2});
    Wall({0, 1, 4}, {4, 3, 1}, /*trigger*/ true);  // a pick-up volume, the detector sphere, ...
    ArenaEnemy* enemy = Enemy({0, 0, 8});
    PlayerBulletBehavior* bullet = Fire({0, 1, 1.5f}, 20.0f, 12.0f);  // starts inside the player's body
    Seconds(0.6f);
    ASSERT_EQ(enemy->hits.size(), 1u);
    EXPECT_FLOAT_EQ(enemy->hits[0].damage, 12.0f);
    EXPECT_FALSE(bullet->IsFlying());
}

TEST_F(BulletTest, AnEnemyIsHitOnceAndADeadOneIsFlownThrough) {
    ArenaEnemy* dead = Enemy({0, 0, 3}, 1.0f);
    dead->TakeDamage(5.0f, Vector3(0.0f), Vector3(0, 0, 1));
    ASSERT_TRUE(dead->IsDead());
    dead->hits.clear();
    ArenaEnemy* enemy = Enemy({0, 0, 6});
    // A second collider on the same enemy, further along the path.
    auto* second = enemy->gameObject()->AddComponent<engine::BoxCollider>();
    second->SetCenter({0, 1, 1});
    // A piercing bullet: it is not stopped by what it hits.
    PlayerBulletBehavior* bullet = Fire({0, 1, 0}, 25.0f, 7.0f, 2.0f, /*disableOnHit*/ false);
    Seconds(0.8f);
    EXPECT_TRUE(dead->hits.empty());
    ASSERT_EQ(enemy->hits.size(), 1u);
    EXPECT_FLOAT_EQ(enemy->hits[0].damage, 7.0f);
    EXPECT_GT(bullet->transform()->position().z, 10.0f) << "it flew on";
    Seconds(1.5f);
    EXPECT_FALSE(bullet->gameObject()->activeSelf()) << "and still expires when it meets nothing more";
}

TEST_F(BulletTest, ABulletThatMeetsNothingExpires) {
    struct Case {
        float disableTime;
        float expiresAfter;
    } cases[] = {{0.5f, 0.5f}, {0.0f, PlayerBulletBehavior::kMaxFlightTime}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.disableTime);
        PlayerBulletBehavior* bullet = Fire({0, 1, 0}, 1.0f, 1.0f, c.disableTime);
        Seconds(c.expiresAfter - 0.1f);
        EXPECT_TRUE(bullet->IsFlying());
        Seconds(0.3f);
        EXPECT_FALSE(bullet->gameObject()->activeSelf());
    }
}

}  // namespace
