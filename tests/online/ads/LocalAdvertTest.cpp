// The service over the local advert stand-in, as a player here meets it: the advert's screen over the
// game, then the reward or nothing.
#include <memory>

#include "EngineTest.hpp"
#include "GameBeneath.hpp"
#include "engine/sdk/LocalAdvertSdk.hpp"
#include "online/ads/ADManager.hpp"

using engine::Loop;

namespace {

// Start has to be the first call of a test, since the pointers are null until then. It is not part
// of SetUp because the outcome differs from test to test.
struct LocalAdvertTest : EngineTest {
    void Start(engine::AdvertOutcome outcome) {
        engine::LocalAdvertAnswers answers;
        answers.initSeconds = 0.1f;
        answers.loadSeconds = 0.1f;
        answers.advertSeconds = 2.0f;
        answers.outcome = outcome;
        sdk = new engine::LocalAdvertSdk(answers);
        // The SDK slot owns the object from here on. The raw pointer is kept just to query it and
        // must not be deleted.
        engine::AdvertSdk::SetInstance(std::unique_ptr<engine::AdvertSdk>(sdk));
        game.Build();
        auto* ads = engine::GameObject::Create("ADManager")->AddComponent<ADManager>();
        ads->Auto_rewardvideo = "reward-1";
        revive = engine::GameObject::Create("Revive Screen");
        ADManager::Show(revive, [] {});  // the first press starts the SDK
        // Initialising and loading take 0.1 s each, so 0.3 s leaves a tenth to spare before the
        // placement must be ready.
        Loop::RunSeconds(0.3);
        ASSERT_TRUE(sdk->isReady("reward-1"));
    }
    engine::LocalAdvertSdk* sdk = nullptr;
    GameBeneath game;
    engine::GameObject* revive = nullptr;
};

TEST_F(LocalAdvertTest, TheAdvertCoversTheGameWhileItPlaysAndPaysAfterItEnds) {
    Start(engine::AdvertOutcome::Reward);
    int paid = 0;
    ADManager::Show(revive, [&] { ++paid; });
    Loop::Frame();
    ASSERT_TRUE(sdk->overlay());
    GameBeneath::Tap(0.5f, 0.8f);
    EXPECT_EQ(game.presses, 0);
    // With the single frame above, this stays just under the advert's 2.0 s. The next 0.25 s
    // passes 2.1 s, when the advert has ended and the payment delay is over.
    Loop::RunSeconds(1.9);
    EXPECT_EQ(paid, 0);
    Loop::RunSeconds(0.25);  // the advert's end, then the tenth of a second
    EXPECT_EQ(paid, 1);
    EXPECT_FALSE(sdk->overlay());
    // The same point as the tap during the advert. That it now reaches the game shows the overlay,
    // not a missed button, stopped the first one.
    GameBeneath::Tap(0.5f, 0.8f);
    EXPECT_EQ(game.presses, 1);
}

TEST_F(LocalAdvertTest, AClosedOrFailedAdvertPaysNothing) {
    for (auto outcome : {engine::AdvertOutcome::Close, engine::AdvertOutcome::PlayFail}) {
        SCOPED_TRACE(int(outcome));
        Start(outcome);
        int paid = 0;
        ADManager::Show(revive, [&] { ++paid; });
        // Long enough for a full 2.0 s advert and the payment delay, so a wrong payment would
        // show.
        Loop::RunSeconds(2.5);
        EXPECT_EQ(paid, 0);
        EXPECT_FALSE(ADManager::Instance()->advertShowing());
        // The loop is reset and configured again so that Start can build the next outcome from a
        // clean engine.
        engine::Loop::Reset();
        engine::Loop::Configure(engine::LoopConfig{true, 1.0 / 60.0});
    }
}

TEST_F(LocalAdvertTest, ThePlayerClosingTheAdvertEarlyGetsNoReward) {
    // The SDK is set to grant the reward, so the early close is the one thing that can withhold
    // it.
    Start(engine::AdvertOutcome::Reward);
    int paid = 0;
    ADManager::Show(revive, [&] { ++paid; });
    Loop::Frame();
    GameBeneath::Tap(0.5f, 0.344f);  // the advert's close button
    EXPECT_FALSE(sdk->overlay());
    Loop::RunSeconds(2.5);
    EXPECT_EQ(paid, 0);
    // The tap that closes the advert must not fall through to the game under it.
    EXPECT_EQ(game.presses, 0);
}

}  // namespace
