/*
 * Drives the local advert SDK through its whole course: initialise, load placements, show an
 * advert, report the outcome and load again. The fixture sets the SDK's answers and delays, and
 * its handlers write each event into one list, so tests can compare both content and order.
 * Results arrive as the loop runs, not inside the calls that ask for them, and so most checks come
 * after a frame or a stretch of time. The last two tests cover the SDK in use with its settings
 * asset, and the overlay taking taps from a game below.
 */
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "EngineTest.hpp"
#include "GameBeneath.hpp"
#include "engine/assets/AssetDatabase.hpp"
#include "engine/sdk/LocalAdvertSdk.hpp"

using namespace engine;

namespace {

struct LocalAdvertSdkTest : EngineTest {
    LocalAdvertAnswers answers;
    std::unique_ptr<LocalAdvertSdk> sdk;
    std::vector<std::string> events;  // in the order they came
    bool initialised = false;
    std::string initFailure;

    void SetUp() override {
        EngineTest::SetUp();
        // The waits in the tests run just past these times: 0.15 for the initialisation, 0.25 for
        // a load and 1.05 for a whole advert.
        answers.initSeconds = 0.1f;
        answers.loadSeconds = 0.2f;
        answers.advertSeconds = 1.0f;
    }
    void TearDown() override {
        // The SDK goes first, while the engine is still up. Its handlers point back into this
        // fixture.
        sdk.reset();
        AssetDatabase::Clear();
        EngineTest::TearDown();
    }
    // Builds a new SDK from the current answers, so they have to be set before this call. It
    // replaces the previous SDK, and a reference returned earlier is no longer valid afterwards.
    LocalAdvertSdk& Make() {
        sdk = std::make_unique<LocalAdvertSdk>(answers);
        // Takes an event name and returns the handler for it. The handler keeps only the pointer,
        // which is fine for string literals.
        auto tag = [this](const char* what) {
            return [this, what](const std::string& id) { events.push_back(std::string(what) + " " + id); };
        };
        auto fail = [this](const char* what) {
            return [this, what](const std::string& id, int code, const std::string& message) {
                // An entry reads like "playFailed video 2001 video failed to play": event,
                // placement, code, message.
                events.push_back(std::string(what) + " " + id + " " + std::to_string(code) + " " + message);
            };
        };
        sdk->loaded.Add(tag("loaded"));
        sdk->rewarded.Add(tag("rewarded"));
        sdk->closed.Add(tag("closed"));
        sdk->clicked.Add(tag("clicked"));
        sdk->loadFailed.Add(fail("loadFailed"));
        sdk->playFailed.Add(fail("playFailed"));
        return *sdk;
    }
    // Initialised, with "video" registered and loaded.
    LocalAdvertSdk& Ready() {
        LocalAdvertSdk& s = Make();
        s.Initialize("app-1", "key-very-secret", {[this] { initialised = true; }, {}});
        Loop::RunSeconds(0.15);
        s.AddAutoLoadPlacements({"video"});
        Loop::RunSeconds(0.25);
        // Drops the load event, so tests begin with an empty list.
        events.clear();
        return s;
    }
};

TEST_F(LocalAdvertSdkTest, AShownAdvertPutsUpTheOverlayThenRewardsClosesAndLoadsAgain) {
    LocalAdvertSdk& s = Make();
    s.Initialize("app-1", "key-very-secret", {[this] { initialised = true; }, {}});
    // Even a successful initialisation is reported later, never from within the call.
    EXPECT_FALSE(initialised);
    Loop::RunSeconds(0.15);
    EXPECT_TRUE(initialised);
    s.AddAutoLoadPlacements({"video"});
    EXPECT_FALSE(s.isReady("video"));
    Loop::RunSeconds(0.25);
    EXPECT_TRUE(s.isReady("video"));
    EXPECT_EQ(events, (std::vector<std::string>{"loaded video"}));
    events.clear();

    Time::SetTimeScale(0.0f);  // the game pauses under the advert; the advert runs on
    s.ShowAutoAd("video");
    ASSERT_TRUE(s.overlay());
    EXPECT_EQ(s.overlay()->placementId, "video");
    // Both times belong to the overlay, so their difference is the advert's length whatever the
    // clock read at the start.
    EXPECT_FLOAT_EQ(s.overlay()->until - s.overlay()->shownAt, 1.0f);
    EXPECT_EQ(LocalAdvertSdk::Showing(), nullptr);  // not the SDK in use
    // At 0.9 of 1.0 seconds nothing may have been paid or closed; the next 0.15 crosses the end.
    Loop::RunSeconds(0.9);
    EXPECT_TRUE(events.empty());
    Loop::RunSeconds(0.15);
    EXPECT_FALSE(s.overlay());
    EXPECT_EQ(events, (std::vector<std::string>{"rewarded video", "closed video"}));
    // Nobody asks for this load: closing an advert starts the next one for its registered
    // placement.
    Loop::RunSeconds(0.25);
    EXPECT_EQ(events.back(), "loaded video");
    EXPECT_FALSE(Log::Contains("key-very-secret"));
}

TEST_F(LocalAdvertSdkTest, TheOutcomeDecidesBetweenRewardCloseAndPlayFailure) {
    struct Case {
        AdvertOutcome outcome;
        std::vector<std::string> events;
        bool overlay;
    };
    const Case cases[] = {
        {AdvertOutcome::Reward, {"rewarded video", "closed video"}, true},
        {AdvertOutcome::Close, {"closed video"}, true},
        {AdvertOutcome::PlayFail, {"playFailed video 2001 video failed to play"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.outcome));
        // The outcome has to be set before Ready builds the SDK for this case.
        answers.outcome = c.outcome;
        LocalAdvertSdk& s = Ready();
        s.ShowAutoAd("video");
        EXPECT_EQ(bool(s.overlay()), c.overlay);
        EXPECT_TRUE(events.empty());  // never inside the call
        Loop::RunSeconds(1.05);
        // Compares only as many entries as the case lists, since a new load may follow within the
        // wait. The min keeps the range valid when fewer events came.
        std::vector<std::string> shown(events.begin(), events.begin() + std::min(events.size(), c.events.size()));
        EXPECT_EQ(shown, c.events);
    }
}

TEST_F(LocalAdvertSdkTest, ShowingWhatCannotBeShownFailsToPlay) {
    LocalAdvertSdk& early = Make();
    early.ShowAutoAd("video");
    Loop::Frame();
    EXPECT_EQ(events, (std::vector<std::string>{"playFailed video -1 SDK not initialised"}));

    // Ready replaces the SDK that was never initialised and clears its failure from the list.
    LocalAdvertSdk& s = Ready();
    s.ShowAutoAd("other");
    s.ShowAutoAd("video");
    // The first request for "video" is running and has raised nothing yet, so this second one is
    // refused with -3.
    s.ShowAutoAd("video");
    Loop::Frame();
    EXPECT_EQ(events, (std::vector<std::string>{"playFailed other -2 advert not ready",
                                                "playFailed video -3 an advert is already showing"}));
}

TEST_F(LocalAdvertSdkTest, FailedInitialisationAndLoadingAreReported) {
    answers.initSucceeds = false;
    LocalAdvertSdk& s = Make();
    s.Initialize("app", "key", {[this] { initialised = true; }, [this](const std::string& m) { initFailure = m; }});
    Loop::RunSeconds(0.15);
    EXPECT_FALSE(initialised);
    EXPECT_EQ(initFailure, "advert service unavailable");
    EXPECT_FALSE(s.isInitialized());

    answers.initSucceeds = true;
    answers.loadSucceeds = false;
    // Ready initialises normally here, but its load fails. Whatever the load reported was cleared
    // there, so only the failed show remains in the list.
    LocalAdvertSdk& t = Ready();
    EXPECT_FALSE(t.isReady("video"));
    t.ShowAutoAd("video");
    Loop::Frame();
    EXPECT_EQ(events, (std::vector<std::string>{"playFailed video -2 advert not ready"}));
}

TEST_F(LocalAdvertSdkTest, PlacementsRegisteredBeforeInitialisationLoadAfterItAndRemovedOnesNever) {
    LocalAdvertSdk& s = Make();
    s.AddAutoLoadPlacements({"early", "gone"});
    s.Initialize("app", "key", {});
    Loop::RunSeconds(0.15);
    // Initialisation was done at about 0.1 seconds and loading takes 0.2 more, so the removal at
    // 0.15 comes while the load is still under way and must stop its event.
    s.RemoveAutoLoadPlacements({"gone"});
    Loop::RunSeconds(0.25);
    EXPECT_EQ(events, (std::vector<std::string>{"loaded early"}));
    EXPECT_FALSE(s.isRegistered("gone"));
}

TEST_F(LocalAdvertSdkTest, APlayerTapOnTheAdvertIsAClick) {
    answers.clickDuringAdvert = true;
    LocalAdvertSdk& s = Ready();
    s.ShowAutoAd("video");
    // At 0.6 of 1.0 seconds the click has come, but the advert is still running, so there is no
    // reward or close yet.
    Loop::RunSeconds(0.6);
    EXPECT_EQ(events, (std::vector<std::string>{"clicked video"}));
}

TEST_F(LocalAdvertSdkTest, TheSdkInUseReadsTheSettingsAssetAndShowsItsOverlay) {
    // The settings type must be known before the JSON below is read.
    LocalAdvertSdk::RegisterAssetTypes();
    AssetDatabase::LoadText(R"({"type": "LocalAdvertSdk", "name": "Ads", "outcome": "Close", "advertSeconds": 0.5,
        "initSeconds": 0, "loadSeconds": 0})",
                            "ads.json");
    AssetDatabase::FinishLoading();
    EXPECT_EQ(LocalAdvertSettings::Current().outcome, AdvertOutcome::Close);
    AdvertSdk& s = AdvertSdk::Instance();
    int closedCount = 0;
    s.closed.Add([&](const std::string&) { ++closedCount; });
    s.Initialize("app", "key", {});
    // With a delay of zero the result still waits for the loop, so the initialisation and the load
    // each get a frame.
    Loop::Frame();
    s.AddAutoLoadPlacements({"video"});
    Loop::Frame();
    s.ShowAutoAd("video");
    // Showing looks at the SDK in use, which is this one, unlike the SDKs the fixture builds for
    // itself.
    ASSERT_NE(LocalAdvertSdk::Showing(), nullptr);
    EXPECT_EQ(LocalAdvertSdk::Showing()->label, "广告");
    Loop::RunSeconds(0.55);
    EXPECT_EQ(LocalAdvertSdk::Showing(), nullptr);
    // The "Close" outcome from the asset ends the advert after its 0.5 seconds, with exactly one
    // close event.
    EXPECT_EQ(closedCount, 1);
}

TEST_F(LocalAdvertSdkTest, TheAdvertScreenTakesThePressesMeantForTheGameAndClosingItEarlyPaysNothing) {
    GameBeneath game;
    game.Build();
    LocalAdvertSdk& s = Ready();
    // Shows that this spot reaches the game when no advert is up; without that, the unchanged
    // count later would prove nothing.
    GameBeneath::Tap(0.5f, 0.7f);
    EXPECT_EQ(game.presses, 1);

    s.ShowAutoAd("video");
    // Gives the advert screen a frame to come up before the taps.
    Loop::Frame();
    GameBeneath::Tap(0.5f, 0.7f);
    GameBeneath::Tap(0.1f, 0.1f);
    EXPECT_EQ(game.presses, 1);  // the advert is on top
    EXPECT_TRUE(events.empty());

    GameBeneath::Tap(0.5f, 0.344f);  // its close button
    EXPECT_FALSE(s.overlay());
    // Closing by hand reports at once and brings no reward.
    EXPECT_EQ(events, (std::vector<std::string>{"closed video"}));
    Loop::RunSeconds(1.0);  // the end it would have had passes without a reward
    // Counts rewards instead of comparing the list, because a new load may add its own entry
    // during the wait.
    EXPECT_EQ(std::count(events.begin(), events.end(), "rewarded video"), 0);
    // With the advert gone, the same spot presses the game's button again.
    GameBeneath::Tap(0.5f, 0.7f);
    EXPECT_EQ(game.presses, 2);
}

}  // namespace
