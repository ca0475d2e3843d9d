// The drop service and its pick-ups: coins split and spread out, the flight and landing, the pick by
// touch, by itself and by AutoCollect (each paid once), heals, enemy drops and the room's end.
#include <numeric>

#include "DropFixture.hpp"
#include "engine/core/Log.hpp"

namespace {

// This is the money collected in the level, not the balance in the currency store that the chest
// tests read.
int Money() { return LevelController::LastLevelMoneyCollected(); }

TEST_F(DropTest, ACoinDropIsSplitIntoCoinsThatAppearOneHundredthOfASecondApart) {
    BootRaid();
    struct Case {
        int amount;
        std::vector<size_t> counts;  // allowed coin counts
    };
    // The number of coins may vary for large amounts, but their sum may not. Ten coins come out
    // over 0.09 s, so the 0.3 s below is enough for all of them.
    for (const Case& c : {Case{5, {5}}, Case{100, {9, 10}}, Case{1, {1}}}) {
        Drop::SpawnDropItem(Coins(c.amount), {2, 0, 2}, {}, false, nullptr);
        EXPECT_EQ(Drops().size(), 1u) << "the first coin at once, " << c.amount;
        engine::Loop::Frame();  // 1/60 s: the 0.01 s coin is out, the 0.02 s one is not
        // A drop of 1 has no second coin to wait for, so it is left out of this check.
        if (c.amount > 2) EXPECT_EQ(Drops().size(), 2u) << c.amount;
        Run(0.3f);
        std::vector<BaseDropBehavior*> coins = Drops();
        EXPECT_NE(std::find(c.counts.begin(), c.counts.end(), coins.size()), c.counts.end()) << c.amount;
        int sum = 0;
        for (BaseDropBehavior* coin : coins) sum += static_cast<CurrencyDropBehavior*>(coin)->Amount();
        EXPECT_EQ(sum, c.amount);
        // Empties the list between cases, so the next one can expect exactly one coin at once.
        Drop::DestroyActiveObjects();
        engine::Loop::Frame();
    }
    Drop::SpawnDropItem(Coins(0), {2, 0, 2}, {}, false, nullptr);
    Run(0.2f);
    EXPECT_TRUE(Drops().empty()) << "nothing for no coins";
}

// The five coins start between 0 and 0.04 s and fall for 0.5 s. At 0.3 s all are in the air, and
// at 0.65 s all have landed but none has been paid. The last is paid at about 0.04 + 0.5 + 0.5 +
// 0.3 = 1.34 s, well before the final check at 1.65 s.
TEST_F(DropTest, ThrownCoinsLandPickThemselvesUpFlyToThePlayerAndPayOnce) {
    BootRaid();
    Drop::SpawnDropItem(Coins(5), {1, 0, 1}, {}, false, Drop::ThrowItem);
    Run(0.3f);
    ASSERT_EQ(Drops().size(), 5u);
    for (BaseDropBehavior* coin : Drops()) {
        EXPECT_FALSE(coin->HasLanded());
        EXPECT_GT(coin->transform()->position().y, 0.1f) << "raised by the flight's offset";
    }
    Run(0.35f);
    for (BaseDropBehavior* coin : Drops()) {
        EXPECT_TRUE(coin->HasLanded());
        EXPECT_NEAR(coin->transform()->position().y, 0.1f, 0.06f) << "on the ground, a little scattered";
        // Distance on the ground from the throw point (1, 1). The range surrounds the flight's
        // radius of 1 and leaves room for scatter.
        const float away = glm::length(engine::Vector2(coin->transform()->position().x - 1.0f,
                                                       coin->transform()->position().z - 1.0f));
        EXPECT_GE(away, 0.85f);
        EXPECT_LE(away, 1.3f);
    }
    EXPECT_EQ(Money(), 0);
    Run(1.0f);  // half a second after landing they fly, 0.3 s later they are paid
    EXPECT_EQ(Money(), 5);
    EXPECT_TRUE(Drops().empty());
    // Coins already paid must not be counted again, so the total stays at 5.
    Drop::AutoCollect();
    EXPECT_EQ(Money(), 5);
}

// Three seconds is well past the moment when a coin would pick itself up, which shows that heals
// wait for a touch. After 40 damage the player has 60 health, and one heal of 25 gives 85; the
// second touch, made while the heal is on its way, must add nothing.
TEST_F(DropTest, AHealWaitsForAHurtPlayerToTouchItAndHealsOnce) {
    BootRaid();
    Drop::SpawnDropItem(Heal(25), {0.5f, 0, 0.5f}, {}, false, Drop::ThrowItem);
    ASSERT_EQ(Drops().size(), 1u);
    BaseDropBehavior* heal = Drops()[0];
    Run(3.0f);
    Touch(heal);
    EXPECT_FALSE(heal->IsPicked()) << "a player at full health leaves it";
    Run(3.0f);
    EXPECT_FALSE(heal->IsPicked()) << "and it never picks itself";

    ASSERT_TRUE(player->TakeDamage(40.0f));
    Touch(heal);
    EXPECT_TRUE(heal->IsPicked());
    Touch(heal);
    Run(0.4f);
    EXPECT_FLOAT_EQ(player->CurrentHealth(), 85.0f);
    EXPECT_TRUE(Drops().empty());
}

// AutoCollect at three moments: mid-throw, flying to the player, long after the coins were paid.
class DropAutoCollectTest : public DropTest, public ::testing::WithParamInterface<float> {};

TEST_P(DropAutoCollectTest, AutoCollectPaysWhatIsLeftOnceAndFinishesPickUpsOnTheirWayToThePlayer) {
    BootRaid();
    Drop::SpawnDropItem(Coins(5), {1, 0, 1}, {}, false, Drop::ThrowItem);
    Run(GetParam());
    Drop::AutoCollect();
    EXPECT_EQ(Money(), 5);
    // Coins that remain after the collection must already count as picked, so neither a touch nor
    // the end of their flight can pay them again.
    for (BaseDropBehavior* coin : Drops()) {
        EXPECT_TRUE(coin->IsPicked());
        Touch(coin);
    }
    Run(2.0f);
    Drop::AutoCollect();
    EXPECT_EQ(Money(), 5);
}

INSTANTIATE_TEST_SUITE_P(Moments, DropAutoCollectTest, ::testing::Values(0.2f, 1.1f, 3.0f));

// 100 - 50 + 20 = 70; a heal credited twice would give 90. The heal stays in the list after being
// credited, which is why Drops()[0] can still be touched.
TEST_F(DropTest, AutoCollectCreditsAHealItLeftBehindWithoutPayingItTwice) {
    BootRaid();
    Drop::SpawnDropItem(Heal(20), {0.5f, 0, 0.5f}, {}, false, Drop::ThrowItem);
    Run(1.0f);
    ASSERT_TRUE(player->TakeDamage(50.0f));
    Drop::AutoCollect();
    EXPECT_FLOAT_EQ(player->CurrentHealth(), 70.0f);
    Drop::AutoCollect();
    Touch(Drops()[0]);
    Run(0.5f);
    EXPECT_FLOAT_EQ(player->CurrentHealth(), 70.0f);
}

TEST_F(DropTest, TheRoomsEndForgetsItsPickUpsAndCoinsStillToComeNeverAppear) {
    BootRaid();
    Drop::SpawnDropItem(Coins(100), {1, 0, 1}, {}, false, Drop::ThrowItem);
    // Called before any frame has run, when one coin is out and the rest are still scheduled.
    // Clearing the list alone would let those appear later, so they have to be cancelled too.
    Drop::DestroyActiveObjects();
    Run(0.5f);
    EXPECT_TRUE(Drops().empty());
    EXPECT_TRUE(engine::FindObjectsOfType<CurrencyDropBehavior>().empty());

    Drop::SpawnDropItem(Coins(100), {1, 0, 1}, {}, false, Drop::ThrowItem);
    // Unloading the level must have the same effect as the direct call, and it must not pay out
    // the coins it discards.
    LevelController::Unload();
    Run(0.5f);
    EXPECT_TRUE(Drops().empty());
    EXPECT_EQ(engine::FindObjectsOfType<CurrencyDropBehavior>().size(), 0u);
    EXPECT_EQ(Money(), 0);
}

TEST_F(DropTest, AnEnemysCarriedDropsFlyOutWhereItFell) {
    // Set before BootRaid, so that no random heal joins the three coins and upsets the count.
    level->healSpawnPercent = 0.0f;
    BootRaid();
    engine::GameObject* go = engine::GameObject::Create("Carrier");
    go->transform()->SetPosition({3, 0, -2});
    auto* enemy = go->AddComponent<TestEnemy>();
    enemy->AddDrop(Coins(3));
    enemy->DropResources();
    Run(0.1f);
    ASSERT_EQ(Drops().size(), 3u);
    // The coins land around the enemy, not on it: 1.5 covers the throw radius of 1 and some
    // scatter.
    for (BaseDropBehavior* coin : Drops()) EXPECT_NEAR(coin->transform()->position().x, 3.0f, 1.5f);
}

// Looking up a type without a provider gives null, and spawning one is ignored. A null provider or
// null settings are refused with a log message.
TEST_F(DropTest, ProvidersLookUpsAndTheirRefusals) {
    BootRaid();
    ASSERT_NE(Drop::GetDropItem(DropableItemType::Heal), nullptr);
    EXPECT_EQ(Drop::GetDropItem(DropableItemType::Currency)->DropItemType(), DropableItemType::Currency);
    EXPECT_EQ(Drop::GetDropItem(DropableItemType::WeaponCard), nullptr);
    EXPECT_NE(Drop::GetAnimation(DropFallingStyle::Coin), nullptr);

    DropData weapon;
    weapon.DropType = DropableItemType::Weapon;  // without a weapon there is no model
    EXPECT_EQ(Drop::DropItem(weapon, {}, {}, DropFallingStyle::Default, 1.0f, -1.0f, false), nullptr);
    DropData card;
    card.DropType = DropableItemType::WeaponCard;
    card.Amount = 2;
    Drop::SpawnDropItem(card, {}, {}, false, nullptr);
    EXPECT_TRUE(Drops().empty()) << "no provider for cards";

    Drop::RegisterDropItem(nullptr);
    EXPECT_TRUE(engine::Log::Contains("Drop item cannot be null."));
    Drop::Init(nullptr);
    EXPECT_TRUE(engine::Log::Contains("DropableItemSettings cannot be null"));
}

}  // namespace
