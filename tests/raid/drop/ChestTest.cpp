// The chests: the standard chest's timed opening and its reset, the rewarded chest's advert (once,
// guarded while pending, a late answer after the chest is gone), and what both drop.
#include "DropFixture.hpp"
#include "engine/core/Time.hpp"
#include "engine/sdk/ManualAdvertSdk.hpp"
#include "engine/ui/Button.hpp"
#include "online/ads/ADManager.hpp"
#include "raid/chest/InGameChestBehavior.hpp"
#include "raid/chest/RewardedChestBehavior.hpp"

namespace {

class ChestTest : public DropTest {
protected:
    // Builds a chest with a child as its fill circle and hands the drops over in Init. The opened
    // event is shared by all chests, so the handler is added with this chest's object, and the
    // counter restarts at 0.
    InGameChestBehavior* StandardChest(std::vector<DropData> drops) {
        engine::GameObject* go = engine::GameObject::Create("Chest");
        go->transform()->SetPosition({2, 0, 3});
        engine::GameObject* holder = engine::GameObject::Create("Fill", go->transform());
        auto* chest = go->AddComponent<InGameChestBehavior>();
        chest->fillCircleHolder = holder->transform();
        chest->Init(std::move(drops));
        opened = 0;
        AbstractChestBehavior::OnChestOpenedEvent().Add(go, [this](AbstractChestBehavior*) { ++opened; });
        return chest;
    }
    int opened = 0;
};

// The two approaches of 2.9 s add up to more than three seconds, so a timer that merely paused on
// leaving would open the chest during the second one. The extra 0.2 s then brings the second
// approach to 3.1 s.
TEST_F(ChestTest, AStandardChestOpensAfterThreeSecondsBesideItAndLeavingResetsTheTimer) {
    BootRaid();
    InGameChestBehavior* chest = StandardChest({Coins(5)});
    chest->ChestApproached();
    Run(2.9f);
    EXPECT_FALSE(chest->Opened());
    EXPECT_GT(chest->fillCircleHolder->localScale().x, 0.99f) << "the fill circle shows while opening";
    chest->ChestLeft();
    EXPECT_FALSE(chest->IsOpening());
    Run(0.3f);
    EXPECT_FALSE(chest->Opened());
    EXPECT_LT(chest->fillCircleHolder->localScale().x, 0.01f);

    chest->ChestApproached();
    Run(2.9f);
    EXPECT_FALSE(chest->Opened()) << "the next approach starts from 0";
    Run(0.2f);
    ASSERT_TRUE(chest->Opened());
    EXPECT_TRUE(Drops().empty()) << "the rewards come 0.3 s after the opening";
    // About 0.1 s has passed since the opening, so another 0.35 s clears the 0.3 s delay.
    Run(0.35f);
    EXPECT_FALSE(Drops().empty());
    EXPECT_EQ(opened, 1);

    chest->ChestApproached();
    EXPECT_FALSE(chest->IsOpening()) << "an open chest ignores the player";
    // Longer than a full opening, so a restarted timer would raise the count to 2.
    Run(4.0f);
    EXPECT_EQ(opened, 1);
}

// 3.5 s covers the opening and the 0.3 s reward delay, so the empty list means no drop and not a
// drop still to come.
TEST_F(ChestTest, AChestWithoutRewardsOpensAndDropsNothing) {
    BootRaid();
    InGameChestBehavior* chest = StandardChest({});
    chest->ChestApproached();
    Run(3.5f);
    EXPECT_TRUE(chest->Opened());
    EXPECT_EQ(opened, 1);
    EXPECT_TRUE(Drops().empty());
}

// Replaces the advert SDK with one the test answers by hand, which lets a test choose when, and
// whether, a reward arrives.
class RewardedChestTest : public ChestTest {
protected:
    void SetUp() override {
        ChestTest::SetUp();
        // The SDK instance takes ownership through the unique_ptr on the next line; this raw
        // pointer is borrowed and holds while that instance stays installed.
        sdk = new engine::ManualAdvertSdk;
        engine::AdvertSdk::SetInstance(std::unique_ptr<engine::AdvertSdk>(sdk));
        ads = engine::GameObject::Create("ADManager")->AddComponent<ADManager>();
        ads->AppId = "app";
        ads->AppKey = "key";
        // The same id must be passed to the rewarded and closed events below, as they name the
        // advert they answer for.
        ads->Auto_rewardvideo = "reward-1";
        engine::GameObject* starter = engine::GameObject::Create("Starter");
        ADManager::Show(starter, [] {});
        sdk->CompleteInit(true);
    }
    RewardedChestBehavior* MakeChest(std::vector<DropData> drops) {
        engine::GameObject* go = engine::GameObject::Create("Rewarded Chest");
        go->transform()->SetPosition({-2, 0, 3});
        auto* button = engine::GameObject::Create("Button", go->transform())->AddComponent<engine::ui::Button>();
        engine::GameObject* holder = engine::GameObject::Create("Holder", go->transform());
        RewardedChestBehavior* chest = nullptr;
        {
            // The inner block ends the build scope before Init runs, with the button and holder
            // already assigned. The chest pointer is declared outside so that it outlives the
            // block.
            engine::BuildScope scope;
            chest = go->AddComponent<RewardedChestBehavior>();
            chest->rvButton = button;
            chest->adHolder = holder->transform();
        }
        chest->Init(std::move(drops));
        return chest;
    }
    // Plays a watched advert: the reward first, then the closing. A closing alone counts as an
    // advert without a reward.
    void Reward() {
        sdk->rewarded.Invoke("reward-1");
        sdk->closed.Invoke("reward-1");
        // The wait is measured on the real-time clock and not in a number of frames as Run does,
        // giving the answer 0.15 s to reach the chest.
        const float end = engine::Time::realtimeSinceStartup() + 0.15f;
        while (engine::Time::realtimeSinceStartup() < end) engine::Loop::Frame();
    }

    engine::ManualAdvertSdk* sdk = nullptr;
    ADManager* ads = nullptr;
};

// The second click falls while the first advert is pending and must not ask for another. The
// balance is read before the reward, so the final check is a difference of exactly 5, whatever the
// store held.
TEST_F(RewardedChestTest, TheAdvertsRewardOpensItOnceAndItsCoinsPayIntoTheStore) {
    BootRaid();
    RewardedChestBehavior* chest = MakeChest({Coins(5)});
    chest->ChestApproached();
    EXPECT_GT(chest->adHolder->localScale().x, 0.99f) << "the advert button is offered";
    chest->rvButton->onClick.Invoke();
    chest->rvButton->onClick.Invoke();
    EXPECT_TRUE(chest->IsAdvertPending());
    EXPECT_EQ(sdk->CountOf("ShowAutoAd"), 1) << "one advert while one is pending";
    EXPECT_FALSE(chest->Opened());

    const int before = Corvane::CurrencyController::Get(Corvane::CurrencyType::Coins);
    Reward();
    ASSERT_TRUE(chest->Opened());
    Run(0.4f);
    ASSERT_FALSE(Drops().empty());
    for (BaseDropBehavior* coin : Drops()) EXPECT_TRUE(coin->IsRewarded);
    // A coin needs about 0.5 s to fall, 0.5 s on the ground and 0.3 s to fly to the player, so 2 s
    // is enough for all five to be paid.
    Run(2.0f);
    EXPECT_EQ(Corvane::CurrencyController::Get(Corvane::CurrencyType::Coins), before + 5);

    chest->rvButton->onClick.Invoke();
    EXPECT_EQ(sdk->CountOf("ShowAutoAd"), 1) << "an open chest asks for no advert";
}

// Closing clears the pending state, or the chest would stay locked after one abandoned advert. The
// call count is cumulative, so 2 means that the second click was accepted.
TEST_F(RewardedChestTest, AnAdvertThatEndsWithoutItsRewardChangesNothingAndMayBeTriedAgain) {
    BootRaid();
    RewardedChestBehavior* chest = MakeChest({Coins(5)});
    chest->ChestApproached();
    chest->OnButtonClick();
    sdk->closed.Invoke("reward-1");
    engine::Loop::Frame();
    EXPECT_FALSE(chest->IsAdvertPending());
    EXPECT_FALSE(chest->Opened());
    chest->OnButtonClick();
    EXPECT_EQ(sdk->CountOf("ShowAutoAd"), 2);
    Reward();
    EXPECT_TRUE(chest->Opened());
}

// The chest is destroyed while its advert is pending, so the late answer must find out that its
// receiver has gone. Searching the scene as well catches coins that the drop service does not
// list.
TEST_F(RewardedChestTest, ARewardArrivingAfterTheChestIsGoneDoesNothing) {
    BootRaid();
    RewardedChestBehavior* chest = MakeChest({Coins(5)});
    chest->OnButtonClick();
    engine::DestroyImmediate(chest->gameObject());
    Reward();
    Run(1.0f);
    EXPECT_TRUE(Drops().empty());
    EXPECT_TRUE(engine::FindObjectsOfType<CurrencyDropBehavior>().empty());
}

}  // namespace
