// The rewarded-advert service over the hand-driven SDK: what pays, once, and what never does.
#include <thread>
#include <vector>

#include "AdvertFixture.hpp"
#include "engine/ui/Button.hpp"
#include "online/ads/AD_ButtonEvent.hpp"

using engine::Log;
using engine::Loop;

namespace {

using ADManagerTest = AdvertFixture;

// Both presses come before the SDK has answered, so they share one initialisation and one set of
// event handlers. A second subscription would let one reward event be handled twice.
TEST_F(ADManagerTest, TheFirstPressOnlyInitialisesAndTwoEarlyPressesInitialiseAndSubscribeOnce) {
    int paid = 0;
    ADManager::Show(owner(), [&] { ++paid; });
    ADManager::Show(owner(), [&] { ++paid; });
    EXPECT_EQ(sdk->CountOf("Initialize"), 1);
    // The recorded call carries the app id and leaves the key out. The last check of this test
    // makes sure that the key stays out of the log as well.
    EXPECT_EQ(sdk->calls().front().args, (std::vector<std::string>{"app-1"}));
    EXPECT_TRUE(ads->initialising());
    EXPECT_EQ(sdk->CountOf("ShowAutoAd"), 0);

    sdk->CompleteInit(true);
    EXPECT_TRUE(ads->Isinit);
    EXPECT_EQ(sdk->CountOf("AddAutoLoadPlacements"), 1);
    EXPECT_EQ(sdk->calls().back().args, (std::vector<std::string>{"reward-1"}));
    EXPECT_EQ(sdk->rewarded.Count(), 1u);
    EXPECT_EQ(sdk->playFailed.Count(), 1u);

    // Neither early press left a callback behind: only a press after initialisation pays.
    sdk->rewarded.Invoke("reward-1");
    // Half a second is five times the payment delay, so a callback kept from an early press would
    // have paid by now.
    RunRealSeconds(0.5f);
    EXPECT_EQ(paid, 0);
    ADManager::Show(owner(), [&] { ++paid; });
    EXPECT_EQ(sdk->CountOf("ShowAutoAd"), 1);
    sdk->rewarded.Invoke("reward-1");
    RunRealSeconds(0.5f);
    EXPECT_EQ(paid, 1);
    EXPECT_FALSE(Log::Contains("key-very-secret"));
}

// The delay runs on real time. RunRealSeconds also watches the real clock, so its loop still ends
// while the time scale is zero.
TEST_F(ADManagerTest, ARewardPaysOnceATenthOfASecondOfRealTimeLaterEvenWhilePaused) {
    Initialised();
    int paid = 0;
    ADManager::Show(owner(), [&] { ++paid; });
    engine::Time::SetTimeScale(0.0f);
    sdk->rewarded.Invoke("reward-1");
    EXPECT_EQ(paid, 0);
    // 0.08 s falls short of the tenth of a second, and the 0.04 s after it brings the total to
    // 0.12 s, just past it.
    RunRealSeconds(0.08f);
    EXPECT_EQ(paid, 0);
    RunRealSeconds(0.04f);
    EXPECT_EQ(paid, 1);

    // Repeated, late and closing events of the same advert pay nothing more.
    sdk->rewarded.Invoke("reward-1");
    sdk->closed.Invoke("reward-1");
    sdk->rewarded.Invoke("reward-1");
    RunRealSeconds(0.5f);
    EXPECT_EQ(paid, 1);
    EXPECT_FALSE(ads->hasRewardAction());
}

// The second call replaces the waiting callback without asking the SDK for another advert.
// Recording numbers rather than a count shows who was paid: {2} rules out both {1} and {1, 2}.
TEST_F(ADManagerTest, ALaterShowBeforeTheRewardTakesItsPlace) {
    Initialised();
    std::vector<int> paid;
    ADManager::Show(owner(), [&] { paid.push_back(1); });
    ADManager::Show(owner(), [&] { paid.push_back(2); });
    EXPECT_EQ(sdk->CountOf("ShowAutoAd"), 1);  // the advert on screen pays the latest caller
    sdk->rewarded.Invoke("reward-1");
    RunRealSeconds(0.2f);
    EXPECT_EQ(paid, (std::vector<int>{2}));
}

TEST_F(ADManagerTest, WhatEndsAShowWithoutItsRewardPaysNothing) {
    struct Case {
        const char* what;
        // The step that ends the show takes the SDK as an argument, so the table can be written
        // before any advert is running.
        std::function<void(engine::ManualAdvertSdk&)> end;
        const char* logged;
    };
    const Case cases[] = {
        {"a reward for another placement", [](auto& s) { s.rewarded.Invoke("other"); },
         "A reward for another placement is ignored: other"},
        {"a failure to play", [](auto& s) { s.playFailed.Invoke("reward-1", 2001, "video failed to play"); },
         "Developer callback onAdVideoPlayFail :reward-1--erg.code:2001--msg:video failed to play"},
        {"closing before the reward", [](auto& s) { s.closed.Invoke("reward-1"); },
         "The advert was closed before its reward"},
    };
    // One service goes through the three cases in turn, so a callback or a showing flag left over
    // from one case would upset the next.
    Initialised();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Without this, a line logged by an earlier case could satisfy the check for this one.
        Log::Clear();
        int paid = 0;
        ADManager::Show(owner(), [&] { ++paid; });
        c.end(*sdk);
        EXPECT_TRUE(Log::Contains(c.logged)) << c.logged;
        // A close follows whichever way the show ended. After the other placement's reward it is
        // what ends the show; in the closing case it is a repeat and must do no harm.
        sdk->closed.Invoke("reward-1");
        EXPECT_FALSE(ads->advertShowing());
        sdk->rewarded.Invoke("reward-1");  // a late reward of the ended show
        RunRealSeconds(0.3f);
        EXPECT_EQ(paid, 0);
    }
    // Three cases give three adverts. The press inside Initialised adds none, because a press
    // before initialisation shows nothing.
    EXPECT_EQ(sdk->CountOf("ShowAutoAd"), 3);
}

// The owner is lost at two different moments: first after the reward event but before the payment,
// then, through a scene load, before the reward arrives at all.
TEST_F(ADManagerTest, ARewardWhoseOwnerIsGoneIsDropped) {
    Initialised();
    int paid = 0;
    engine::GameObject* screen = engine::GameObject::Create("Revive Screen");
    ADManager::Show(screen, [&] { ++paid; });
    sdk->rewarded.Invoke("reward-1");
    engine::Destroy(screen);  // between the reward event and its payment
    RunRealSeconds(0.2f);
    EXPECT_EQ(paid, 0);
    EXPECT_TRUE(Log::Contains("The reward's owner is gone"));

    // A scene load takes the owner too, but not the service.
    engine::SceneManager::AddToBuildList("A", [](engine::Scene&) {});
    engine::GameObject* cell = engine::GameObject::Create("Advert Cell");
    ADManager::Show(cell, [&] { ++paid; });
    engine::SceneManager::LoadScene(0);
    Loop::Frame();
    ASSERT_NE(ADManager::Instance(), nullptr);
    sdk->rewarded.Invoke("reward-1");
    RunRealSeconds(0.2f);
    // The counter is shared by both halves, so zero here covers both lost owners.
    EXPECT_EQ(paid, 0);
}

// The order matters: the missing owner is tried while the service is alive, then the service is
// destroyed and a valid owner is used. After that, ads points at a destroyed component and must
// not be used.
TEST_F(ADManagerTest, AShowWithoutTheServiceOrWithoutAnOwnerLogsAndCallsNothing) {
    int paid = 0;
    ADManager::Show(nullptr, [&] { ++paid; });
    EXPECT_TRUE(Log::Contains("needs a reward and the object it belongs to", engine::LogLevel::Error));
    engine::DestroyImmediate(ads->gameObject());
    ADManager::Show(owner(), [&] { ++paid; });
    EXPECT_TRUE(Log::Contains("There is no advert service", engine::LogLevel::Warning));
    // Even Initialize is missing from the record, so neither call got as far as the SDK.
    EXPECT_TRUE(sdk->calls().empty());
    EXPECT_EQ(paid, 0);
}

// A failed answer has to clear the initialising state. If it stayed set, the next press would
// count as one more early press and the SDK would not be asked a second time.
TEST_F(ADManagerTest, AFailedInitialisationIsTriedAgainOnTheNextPress) {
    ADManager::Show(owner(), [] {});
    sdk->CompleteInit(false, "no network");
    EXPECT_FALSE(ads->Isinit);
    EXPECT_FALSE(ads->initialising());
    EXPECT_TRUE(Log::Contains("The advert SDK did not initialise: no network"));
    ADManager::Show(owner(), [] {});
    EXPECT_EQ(sdk->CountOf("Initialize"), 2);
}

TEST_F(ADManagerTest, SdkEventsAreLoggedAndAClickRaisesOnShowAd) {
    Initialised();
    int clicks = 0;
    ads->OnShowAd.Add([&] { ++clicks; });
    sdk->loaded.Invoke("reward-1");
    sdk->loadFailed.Invoke("reward-1", 1001, "no fill");
    sdk->clicked.Invoke("reward-1");
    EXPECT_TRUE(Log::Contains("Developer callback onAdLoad :reward-1"));
    EXPECT_TRUE(Log::Contains("Developer callback onAdLoadFail :reward-1--erg.code:1001--msg:no fill"));
    EXPECT_EQ(clicks, 1);

    // Removing the placement drops the reward and load handlers but keeps the click handler, so
    // the count of clicked stays at one below.
    ads->RemoveAutoLoadAdPlacementID();
    EXPECT_EQ(sdk->calls().back().name, "RemoveAutoLoadPlacements");
    EXPECT_EQ(sdk->rewarded.Count(), 0u);
    EXPECT_EQ(sdk->loaded.Count(), 0u);
    EXPECT_EQ(sdk->clicked.Count(), 1u);
}

TEST_F(ADManagerTest, EventsFromTheSdksOwnThreadReachTheGameOnTheMainThread) {
    Initialised();
    const std::thread::id main = std::this_thread::get_id();
    std::thread::id paidOn;
    ADManager::Show(owner(), [&] { paidOn = std::this_thread::get_id(); });
    // The join makes sure the event has been raised before the next check, so a reward action
    // still in place means the event is queued rather than late.
    std::thread([this] { sdk->rewarded.Invoke("reward-1"); }).join();
    EXPECT_TRUE(ads->hasRewardAction());  // nothing touched yet
    // One frame hands the event over and takes the waiting action. The payment still has its tenth
    // of a second to run.
    Loop::Frame();
    EXPECT_FALSE(ads->hasRewardAction());
    RunRealSeconds(0.2f);
    // A default thread id stands for no thread, so this equality also proves that the callback
    // ran.
    EXPECT_EQ(paidOn, main);
}

TEST_F(ADManagerTest, ASecondServiceDestroysItselfAndTheFirstSurvivesSceneLoads) {
    // The second service is made by the scene's own build function, so it appears while the first
    // one is already in place.
    engine::SceneManager::AddToBuildList("Next", [](engine::Scene&) { AdvertFixture::MakeService("ADManager 2"); });
    engine::SceneManager::LoadScene(0);
    // Two frames give the load and the duplicate's removal time to take effect before the services
    // are counted.
    Loop::Frame();
    Loop::Frame();
    EXPECT_EQ(ADManager::Instance(), ads);
    EXPECT_EQ(engine::FindObjectsOfType<ADManager>().size(), 1u);
}

TEST_F(ADManagerTest, AnAdvertButtonRaisesItsEventOnTheReward) {
    Initialised();
    engine::GameObject* go = engine::GameObject::Create("Luck Button");
    // The button is added before the advert component, which has to find it on the same object;
    // the check below runs without a frame in between.
    auto* button = go->AddComponent<engine::ui::Button>();
    auto* advert = go->AddComponent<AD_ButtonEvent>();
    EXPECT_EQ(advert->SelfButton.get(), button);
    int raised = 0;
    advert->OnAddGoldEvent.Add([&] { ++raised; });
    button->Press();
    EXPECT_EQ(sdk->CountOf("ShowAutoAd"), 1);
    sdk->rewarded.Invoke("reward-1");
    RunRealSeconds(0.2f);
    EXPECT_EQ(raised, 1);

    // A button without its own button component does nothing and fails nothing.
    auto* bare = engine::GameObject::Create("Bare")->AddComponent<AD_ButtonEvent>();
    EXPECT_FALSE(bare->SelfButton);
}

}  // namespace
