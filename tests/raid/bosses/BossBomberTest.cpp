// The bomber boss through its machine: absent while hidden, the landing, bombs from the attack band
// (each player hurt once), the kick, idling beyond its vision range, and a death that leaves no delayed
// call behind.
#include "BossFixture.hpp"

namespace {

using namespace boss_test;
using S = BossBomberStates;

// Works the boss by hand: the tests feed in the animator's events, since the landing, the throw
// and the kick happen on those and not on time alone. The event handlers are keyed to this boss's
// game object and count what it raises.
class BossBomberTest : public BossFixture {
protected:
    // Spawned 12 m from the player, initialised, the mesh ready.
    void SetUp() override {
        BossFixture::SetUp();
        boss = Bomber({0, 0, 3});
        boss->AddDrop(DropData{DropableItemType::Currency, Corvane::CurrencyType::Coins, nullptr, 10, nullptr, 0});
        BaseEnemyBehavior::OnDiedEvent().Add(boss->gameObject(), [this](BaseEnemyBehavior*) { ++died; });
        BaseEnemyBehavior::OnKillEvent().Add(boss->gameObject(), [this](BaseEnemyBehavior*) { ++kills; });
        BaseEnemyBehavior::OnDropRequestedEvent().Add(boss->gameObject(),
                                                      [this](BaseEnemyBehavior*, const DropData&) { ++drops; });
        BaseEnemyBehavior::OnBodyCreatedEvent().Add(boss->gameObject(), [this](BaseEnemyBehavior* e, engine::GameObject*) {
            bodyTier = e->Tier();
        });
        boss->Init();
        engine::Loop::Frame();
    }
    // The player walks up and the entrance plays out to its end.
    void Land() {
        // 6 m away, inside the 8 m that wake it. The frame must come first: it moves the machine
        // to Entering, and the two events then make the boss hittable and end the entrance. At 6 m
        // it goes straight on to Shooting.
        PlacePlayer({0, 0, 9});
        engine::Loop::Frame();
        boss->OnAnimatorCallback(EnemyCallbackType::BossEnterFall);
        boss->OnAnimatorCallback(EnemyCallbackType::BossEnterFallFinished);
    }
    void Shoot(Vector3 at) { boss->TakeDamage(10.0f, at, {0, 0, 1}); }

    BossBomberBehaviour* boss = nullptr;
    int died = 0, kills = 0, drops = 0;
    // Starts as Regular, so a Boss tier seen later can only have come from the body event.
    EnemyTier bodyTier = EnemyTier::Regular;
};

TEST_F(BossBomberTest, HiddenItIsAbsentNotDeadAndEntersWhenThePlayerComesWithinEightMetres) {
    EXPECT_EQ(StateOf(boss), int(S::Hidden));
    EXPECT_TRUE(boss->IsAbsent());
    EXPECT_TRUE(boss->IsDead()) << "bullets and the detector pass it by";
    EXPECT_FALSE(graphics->activeSelf());
    Shoot({0, 1, 0});
    EXPECT_FLOAT_EQ(boss->CurrentHealth(), boss->MaxHealth());
    EXPECT_EQ(died + kills, 0) << "nothing counts it as killed";

    PlacePlayer({0, 0, 11.5f});
    Run(0.5f);
    EXPECT_EQ(StateOf(boss), int(S::Hidden)) << "8.5 m: still hidden";
    // The boss stands at z = 3, so this is 7.9 m, just inside the 8 m.
    PlacePlayer({0, 0, 10.9f});
    engine::Loop::Frame();
    EXPECT_EQ(StateOf(boss), int(S::Entering));
    EXPECT_TRUE(graphics->activeSelf());
    Shoot({0, 1, 0});
    EXPECT_FLOAT_EQ(boss->CurrentHealth(), boss->MaxHealth()) << "untouchable until it lands";

    boss->OnAnimatorCallback(EnemyCallbackType::BossEnterFall);
    EXPECT_FALSE(boss->IsAbsent());
    EXPECT_FALSE(boss->IsDead());
    EXPECT_FALSE(boss->baseHitCollider->enabled()) << "its hit collider waits 0.4 s";
    Shoot({0, 1, 0});
    EXPECT_LT(boss->CurrentHealth(), boss->MaxHealth());
    Run(0.45f);
    EXPECT_TRUE(boss->baseHitCollider->enabled());
    EXPECT_EQ(StateOf(boss), int(S::Entering)) << "the entrance lasts until its end event";
    boss->OnAnimatorCallback(EnemyCallbackType::BossEnterFallFinished);
    EXPECT_NE(StateOf(boss), int(S::Entering));
}

// After the entrance: the state the four-entry list picks for the distance to the player.
TEST_F(BossBomberTest, TheFightListPicksIdleKickBombsOrTheChaseByDistance) {
    // Landing leaves it in Shooting. The wait below is for a change of state, so neighbouring
    // cases must differ and the first cannot be the 6 m one.
    Land();
    struct Case {
        float distance;
        S state;
    };
    // Each case waits for the machine to leave the previous state (an attack first runs its course).
    for (const Case& c : {Case{20.0f, S::Idle}, Case{1.5f, S::Hitting}, Case{6.0f, S::Shooting}, Case{3.0f, S::Chasing},
                          Case{20.0f, S::Idle}}) {
        const int before = StateOf(boss);
        // Measured from where the boss is now, since a chase may have moved it between cases.
        PlacePlayer(boss->Position() + Vector3(0, 0, c.distance));
        engine::Loop::RunUntil([&] { return StateOf(boss) != before; }, 150);
        EXPECT_EQ(StateOf(boss), int(c.state)) << c.distance;
    }
}

TEST_F(BossBomberTest, BombsLandOnThePlayerThenAroundThemAndHurtEachPlayerOnce) {
    // A second collider on the player: still one hurt per bomb.
    character->gameObject()->AddComponent<engine::SphereCollider>()->SetRadius(0.5f);
    Land();  // 6 m away: the attack band
    ASSERT_EQ(StateOf(boss), int(S::Shooting));
    // BombPoint is the target of the next throw. The first is the player's own position; the Hit
    // event throws at it and picks the next one, from -4 to 3 m off the player along x and z.
    const Vector3 first = boss->BombPoint();
    EXPECT_EQ(first, character->transform()->position());
    boss->OnAnimatorCallback(EnemyCallbackType::Hit);
    const Vector3 second = boss->BombPoint() - character->transform()->position();
    EXPECT_EQ(second.x, std::round(second.x));
    EXPECT_GE(second.x, -4.0f);
    EXPECT_LE(second.x, 3.0f);
    EXPECT_GE(second.z, -4.0f);
    EXPECT_LE(second.z, 3.0f);
    EXPECT_EQ(boss->ShotsLeft(), 2);

    std::vector<BossBombBehaviour*> bombs = Live<BossBombBehaviour>();
    ASSERT_EQ(bombs.size(), 1u);
    // The Ref turns false when the bomb is destroyed, which the check at the end relies on; the
    // raw pointer would dangle.
    engine::Ref<BossBombBehaviour> bomb(bombs[0]);
    // The flight takes about a second: in the air at 0.9 s, down at 1.1 s, and burst by 2.2 s.
    Run(0.9f);
    EXPECT_FALSE(bomb->IsPlaced());
    Run(0.2f);
    EXPECT_TRUE(bomb->IsPlaced());
    EXPECT_NEAR(glm::distance(bomb->transform()->position(), first), 0.0f, 0.05f) << "it lands where the player stood";
    EXPECT_FLOAT_EQ(character->CurrentHealth(), 100.0f) << "it swells first";
    Run(1.1f);
    EXPECT_FALSE(bomb);
    // One hurt of 10. A hit counted for each of two colliders would leave 80.
    EXPECT_FLOAT_EQ(character->CurrentHealth(), 90.0f);
}

TEST_F(BossBomberTest, TheKickHurtsOnlyAPlayerStillWithinReachWhenItLands) {
    Land();
    PlacePlayer(boss->Position() + Vector3(0, 0, 1.5f));
    engine::Loop::RunUntil([&] { return StateOf(boss) == int(S::Hitting); }, 150);
    ASSERT_EQ(StateOf(boss), int(S::Hitting));
    boss->OnAnimatorCallback(EnemyCallbackType::BossKick);
    // 10 and a fifth of it are 12, so 100 goes to 88.
    EXPECT_FLOAT_EQ(character->CurrentHealth(), 88.0f) << "the damage and a fifth more";
    PlacePlayer(boss->Position() + Vector3(0, 0, 2.6f));
    // The same state and event, but 2.6 m is out of reach: the distance is checked when the event
    // lands.
    boss->OnAnimatorCallback(EnemyCallbackType::BossKick);
    EXPECT_FLOAT_EQ(character->CurrentHealth(), 88.0f);
}

TEST_F(BossBomberTest, ItsDeathDropsItsLootLeavesABossBodyAndNoDelayedCallWakesItsCollider) {
    PlacePlayer({0, 0, 9});
    engine::Loop::Frame();
    // The finishing event is left out, so the boss dies with the 0.4 s call that enables its
    // collider still pending.
    boss->OnAnimatorCallback(EnemyCallbackType::BossEnterFall);
    boss->TakeDamage(1e6f, {0, 1, 0}, {0, 0, 1});
    EXPECT_TRUE(boss->IsDead());
    EXPECT_EQ(died, 1);
    EXPECT_EQ(kills, 1);
    EXPECT_EQ(drops, 1) << "its coins (the room has no heal chance here)";
    EXPECT_EQ(bodyTier, EnemyTier::Boss);
    Run(0.6f);
    EXPECT_FALSE(boss->baseHitCollider->enabled()) << "the landing's delayed call stays dead";
    // A hit on the dead boss and a direct OnDeath must not raise the events again.
    boss->TakeDamage(10.0f, {0, 1, 0}, {0, 0, 1});
    boss->OnDeath();
    EXPECT_EQ(died, 1);
    EXPECT_EQ(kills, 1);
}

TEST_F(BossBomberTest, TheHitAndShootingStatesWaitWhileThePlayerIsDead) {
    Land();
    ASSERT_EQ(StateOf(boss), int(S::Shooting));
    // 1000 is far above the player's 100 health. Both checks are asserted, since the wait below
    // shows nothing with the player alive.
    ASSERT_TRUE(character->TakeDamage(1000.0f));
    ASSERT_TRUE(CharacterBehaviour::IsDead());
    Run(3.0f);
    EXPECT_EQ(StateOf(boss), int(S::Shooting));
}

}  // namespace
