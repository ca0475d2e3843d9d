// The boss sniper: the walk, aim and single shot at each patrol point in turn, and the ricochet laser's
// path (to the player, a bounce straight back, nothing within reach, a glancing bounce).
#include "BossFixture.hpp"
#include "raid/states/BossSniperChangingPositionState.hpp"

namespace {

using namespace boss_test;
using S = BossSniperStates;

class BossSniperTest : public BossFixture {
protected:
    // One step of the machine's current state raising the shot's animation events.
    void PlayShot(BossSniperBehavior* boss) {
        boss->OnAnimatorCallback(EnemyCallbackType::Hit);
        boss->OnAnimatorCallback(EnemyCallbackType::HitFinish);
    }
    static int ShownSegments(const BossSniperBehavior* boss) {
        int n = 0;
        for (const BossSniperLaserLine& line : boss->Lasers()) n += line.IsActive();
        return n;
    }
};

TEST_F(BossSniperTest, WithTwoPatrolPointsItAlternatesOneZeroAndShootsOnceAtEach) {
    BossSniperBehavior* boss = Sniper({0, 0, 0}, {{-3, 0, 0}, {3, 0, 0}});
    boss->Init();
    auto* walk = static_cast<BossSniperChangingPositionState*>(
        static_cast<AbstractStateMachine<S>*>(boss->StateMachine())->State(S::ChangingPosition));
    std::vector<int> visited;
    int shots = 0;
    for (int step = 0; step < 4; ++step) {
        engine::Loop::RunUntil([&] { return StateOf(boss) == int(S::Aiming); }, 600);
        ASSERT_EQ(StateOf(boss), int(S::Aiming)) << step;
        visited.push_back(walk->PositionId());
        EXPECT_LT(glm::distance(boss->Position(), walk->NextPosition()), 1.0f);
        engine::Loop::RunUntil([&] { return StateOf(boss) == int(S::Shooting); }, 600);
        ASSERT_EQ(StateOf(boss), int(S::Shooting));
        EXPECT_FALSE(boss->LaserHitPoints().empty()) << "the shot follows the last aim";
        PlayShot(boss);
        shots += int(Live<BossSniperBulletBehavior>().size());
        for (BossSniperBulletBehavior* bullet : Live<BossSniperBulletBehavior>()) engine::DestroyImmediate(bullet->gameObject());
        EXPECT_EQ(StateOf(boss), int(S::ChangingPosition)) << "one shot, then on";
    }
    EXPECT_EQ(visited, (std::vector<int>{1, 0, 1, 0}));
    EXPECT_EQ(shots, 4);
}

TEST_F(BossSniperTest, WithoutPatrolPointsItAimsFromWhereItStands) {
    BossSniperBehavior* boss = Sniper({0, 0, 0}, {});
    boss->Init();
    engine::Loop::RunUntil([&] { return StateOf(boss) == int(S::Aiming); }, 60);
    EXPECT_EQ(StateOf(boss), int(S::Aiming));
}

TEST_F(BossSniperTest, TheLaserEndsAtThePlayerBouncesOffWallsAndReachesThreeHundredMetresAtMost) {
    BossSniperBehavior* boss = Sniper({0, 0, 0}, {});
    boss->Init();
    boss->StateMachine()->StopMachine();
    const auto face = [&](Vector3 d) { boss->SetRotation(engine::math::LookRotation(glm::normalize(d))); };
    const auto settle = [] { engine::Loop::Frame(); };

    // Straight at the player, 15 m ahead.
    face({0, 0, 1});
    settle();
    boss->AimLaser();
    ASSERT_EQ(boss->LaserHitPoints().size(), 1u);
    EXPECT_NEAR(boss->LaserHitPoints()[0].z, 15.0f - 0.5f + 0.2f, 0.1f) << "just inside the player, so the shot reaches them";
    EXPECT_EQ(ShownSegments(boss), 1);

    // Nothing that way on the open floor.
    face({0, 0, -1});
    settle();
    boss->AimLaser();
    ASSERT_EQ(boss->LaserHitPoints().size(), 1u);
    EXPECT_NEAR(glm::distance(boss->LaserHitPoints()[0], boss->shootingPoint->position()), 300.0f, 0.01f);
    EXPECT_EQ(ShownSegments(boss), 1);

    // Between two walls: the second leg would come straight back, so the chain ends after the first.
    Block("east", {5, 1, 0}, {0.4f, 2, 6}, "Obstacle");
    Block("west", {-5, 1, 0}, {0.4f, 2, 6}, "Obstacle");
    face({1, 0, 0});
    settle();
    boss->AimLaser();
    ASSERT_EQ(boss->LaserHitPoints().size(), 1u);
    EXPECT_NEAR(boss->LaserHitPoints()[0].x, 4.8f - 0.2f, 0.05f);
    EXPECT_EQ(ShownSegments(boss), 1);

    // A glancing bounce off the east wall goes on.
    face({1, 0, 0.5f});
    settle();
    boss->AimLaser();
    EXPECT_GE(boss->LaserHitPoints().size(), 2u);
    EXPECT_GE(ShownSegments(boss), 2);
}

TEST_F(BossSniperTest, ItsShotHurtsThePlayerOnceOnItsWayAlongTheLaser) {
    BossSniperBehavior* boss = Sniper({0, 0, 0}, {});
    boss->Init();
    boss->StateMachine()->StopMachine();
    boss->SetRotation(engine::math::LookRotation({0, 0, 1}));
    engine::Loop::Frame();
    boss->AimLaser();
    boss->Attack();
    PlayShot(boss);
    Run(1.0f);
    EXPECT_FLOAT_EQ(character->CurrentHealth(), 90.0f);
    EXPECT_TRUE(Live<BossSniperBulletBehavior>().empty());
}

}  // namespace
