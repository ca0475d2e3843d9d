/*
 * Checks when adverts may show, what their callbacks report and how a rewarded advert pays out,
 * using the dummy provider, whose buttons the tests press themselves. A show request goes through
 * the static AdsManager to the dummy controller, and pressing a button there sends one bool back
 * into `result`. AdsManager::Init must come before Dummy() is used, and the save system must be up
 * before forced adverts are switched off, since that choice is kept in a save object. The last
 * tests cover the reward holder, which ties an advert to currency, and the consent task.
 */
#include <optional>

#include "EngineTest.hpp"
#include "engine/core/Application.hpp"
#include "engine/core/Scene.hpp"
#include "engine/ui/RectTransform.hpp"
#include "framework/currency/CurrencyController.hpp"
#include "framework/currency/CurrencyReward.hpp"
#include "framework/monetization/AdDummyHandler.hpp"
#include "framework/monetization/AdSave.hpp"
#include "framework/monetization/AdsManager.hpp"
#include "framework/monetization/AdsRewardsHolder.hpp"
#include "framework/monetization/UMPLoadingTask.hpp"
#include "framework/save/SaveController.hpp"
#include "framework/tween/Tween.hpp"
#include "framework/ui/NotchSaveArea.hpp"

using namespace Corvane;

namespace {

class AdsTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Application::SetPersistentDataPath(TempDir());
        SaveController::Init(0.0f);
        auto* host = engine::GameObject::Create("[Initializer]");
        // Keeps the tween object alive across scene changes.
        engine::DontDestroyOnLoad(host);
        host->AddComponent<Tween>()->Init(300, 30, 0, false);
        settings.SetIdentity("AdsSettings", "Ads");
        // The spacing test works with these two numbers: 10 s before the first interstitial and 5
        // s between one and the next.
        settings.interstitialFirstStartDelay = 10.0f;
        settings.interstitialStartDelay = 5.0f;
    }
    AdDummyController* Dummy() {
        // The cast is unchecked and relies on the Dummy provider being served by an
        // AdDummyHandler. The result is null when there is no such handler.
        auto* handler = static_cast<AdDummyHandler*>(AdsManager::GetHandler(AdProvider::Dummy));
        return handler ? handler->controller() : nullptr;
    }
    // Records the one result a show hands back.
    AdsManager::AdvertisementCallback Record() {
        return [this](bool r) { result = r; };
    }

    // AdsManager::Init receives the address of this object, so it is a fixture member and lasts
    // through the whole test body.
    AdsSettings settings;
    // Empty means that no callback has come yet, which differs from false. Comparing with false
    // therefore also proves that the callback ran. Tests clear it before a further show so that an
    // old answer can't pass for a new one.
    std::optional<bool> result;
};

TEST_F(AdsTest, NothingShowsBeforeInitOrForAKindThatIsSwitchedOff) {
    AdsManager::ShowRewardBasedVideo(Record(), false);
    // The refusal arrives before the call returns, so a caller waiting for an answer always gets
    // one here, even without Init.
    EXPECT_EQ(result, false);
    result.reset();
    AdsManager::ShowInterstitial(Record(), true);
    EXPECT_EQ(result, false);

    // Set before Init, so the manager starts with rewarded videos switched off.
    settings.rewardedVideoType = AdProvider::Disable;
    AdsManager::Init(&settings);
    result.reset();
    AdsManager::ShowRewardBasedVideo(Record());
    EXPECT_EQ(result, false);
    EXPECT_TRUE(engine::Log::Contains("[AdsManager]:", engine::LogLevel::Warning));
}

TEST_F(AdsTest, TheDummyProviderDrawsItsTestAdvertsOnAPersistentCanvas) {
    settings.systemLogs = true;
    AdsManager::Init(&settings);
    EXPECT_TRUE(engine::Log::Contains("[AdsManager]: Dummy Ads is trying to initialize!"));
    EXPECT_TRUE(engine::Log::Contains("[AdsManager]: Dummy Ads initialization complete"));
    AdDummyController* dummy = Dummy();
    ASSERT_NE(dummy, nullptr);
    EXPECT_EQ(dummy->gameObject()->name(), "[ADS DUMMY CANVAS]");
    // In the persistent scene the canvas outlives a scene switch.
    EXPECT_EQ(dummy->gameObject()->scene(), engine::SceneManager::persistentScene());
    EXPECT_FALSE(dummy->bannerObject()->activeSelf());
    AdsManager::ShowBanner();
    EXPECT_TRUE(dummy->bannerObject()->activeSelf());
    AdsManager::HideBanner();
    EXPECT_FALSE(dummy->bannerObject()->activeSelf());
}

TEST_F(AdsTest, ARewardedVideoReportsWhetherThePlayerTookTheReward) {
    AdsManager::Init(&settings);
    AdsManager::ShowRewardBasedVideo(Record());
    // The video is given two frames to open. After that the callback stays silent until one of the
    // two buttons is pressed.
    engine::Loop::RunFrames(2);
    AdDummyController* dummy = Dummy();
    ASSERT_TRUE(dummy->rewardedVideoObject()->activeSelf());
    EXPECT_FALSE(result.has_value());
    dummy->rewardButton()->Press();
    EXPECT_EQ(result, true);
    EXPECT_FALSE(dummy->rewardedVideoObject()->activeSelf());

    // The next one is loaded again; closing it gives no reward.
    result.reset();
    AdsManager::ShowRewardBasedVideo(Record());
    engine::Loop::RunFrames(2);
    dummy->rewardCloseButton()->Press();
    EXPECT_EQ(result, false);
}

TEST_F(AdsTest, InterstitialsKeepTheirSpacingUnlessToldNotTo) {
    AdsManager::Init(&settings);
    AdsManager::ShowInterstitial(Record());
    // No time has passed since Init, so the 10 s start delay refuses the request. The same request
    // with true as its second argument goes through at once.
    EXPECT_EQ(result, false);  // within the first start delay
    result.reset();
    AdsManager::ShowInterstitial(Record(), true);
    ASSERT_TRUE(Dummy()->interstitialObject()->activeSelf());
    Dummy()->interstitialCloseButton()->Press();
    // An interstitial has no reward to refuse, so closing it reports true.
    EXPECT_EQ(result, true);

    engine::Loop::RunSeconds(3.0);
    result.reset();
    AdsManager::ShowInterstitial(Record());
    EXPECT_EQ(result, false);  // closed 3 s ago, spacing 5 s
    // 3 + 2.5 = 5.5 s since the close, past the 5 s spacing. That is still less than 10 s after
    // Init, so once an interstitial has been closed the spacing counts and no longer the start
    // delay.
    engine::Loop::RunSeconds(2.5);
    result.reset();
    AdsManager::ShowInterstitial(Record());
    EXPECT_TRUE(Dummy()->interstitialObject()->activeSelf());
}

TEST_F(AdsTest, DisablingForcedAdsStopsBannersAndInterstitialsForGood) {
    AdsManager::Init(&settings);
    AdsManager::ShowBanner();
    AdsManager::DisableForcedAd();
    EXPECT_TRUE(engine::Log::Contains("[Ads Manager]: Banners and interstitials are disabled!"));
    EXPECT_FALSE(Dummy()->bannerObject()->activeSelf());
    EXPECT_FALSE(AdsManager::IsForcedAdEnabled());
    // The true that overrides the spacing does not override the disabling.
    AdsManager::ShowInterstitial(Record(), true);
    EXPECT_EQ(result, false);
    AdsManager::ShowBanner();
    EXPECT_FALSE(Dummy()->bannerObject()->activeSelf());
    EXPECT_FALSE(SaveController::GetSaveObject<AdSave>("advertisement_forced_ad")->IsForcedAdEnabled);
    // The changed flag is marked for saving, which is what carries the choice over to the next
    // run.
    EXPECT_TRUE(SaveController::IsSaveRequired());
}

TEST_F(AdsTest, DisablingForcedAdsLaysTheSafeAreaOutAgain) {
    engine::Screen::SetSize(1000, 2000);
    engine::Screen::SetSafeAreaInsets(0, 100, 0, 200);
    auto* panel = engine::ui::RectOf(engine::ui::CreateUIObject("Safe"));
    NotchSaveArea::RegisterRectTransform(panel);
    // Spoils the anchors after registration, so the values below can only come from a new layout
    // run by DisableForcedAd.
    panel->SetAnchors(engine::Vector2(0.5f), engine::Vector2(0.5f));  // moved while the banner was up
    AdsManager::Init(&settings);
    AdsManager::DisableForcedAd();
    // The insets are divided by the screen height: 100 / 2000 = 0.05 at the bottom and 1 - 200 /
    // 2000 = 0.9 at the top. The side insets are 0, so x runs from 0 to 1.
    EXPECT_EQ(panel->anchorMin(), engine::Vector2(0, 0.05f));
    EXPECT_EQ(panel->anchorMax(), engine::Vector2(1, 0.9f));
}

TEST_F(AdsTest, AnAdvertRewardHolderPaysOnlyWhenRewardedAndRemembersAOneTimeOffer) {
    auto db = std::make_unique<CurrencyDatabase>();
    db->currencies.emplace_back();
    CurrencyController::Init(db.get());
    AdsManager::Init(&settings);

    engine::GameObject* go = nullptr;
    AdsRewardsHolder* holder = nullptr;
    {
        // The reward amount, the holder's settings and its button are all assigned before the
        // scope closes.
        engine::BuildScope scope;
        go = engine::GameObject::Create("Free coins");
        auto* reward = go->AddComponent<CurrencyReward>();
        reward->currencies.emplace_back().amount = 100;
        holder = go->AddComponent<AdsRewardsHolder>();
        holder->rewardID = "ad_coins";
        holder->disableAfterPurchase = true;
        holder->adsButton = go->AddComponent<engine::ui::Button>();
    }
    holder->adsButton->Press();
    engine::Loop::RunFrames(2);
    // Closing the video pays nothing and leaves the offer active, so the player can try again.
    Dummy()->rewardCloseButton()->Press();
    EXPECT_EQ(CurrencyController::Get(CurrencyType::Coins), 0);
    EXPECT_TRUE(go->activeSelf());

    holder->adsButton->Press();
    engine::Loop::RunFrames(2);
    Dummy()->rewardButton()->Press();
    EXPECT_EQ(CurrencyController::Get(CurrencyType::Coins), 100);
    EXPECT_FALSE(go->activeSelf());
    // The key is "CurrencyProduct_" followed by the rewardID. This flag remembers that the
    // one-time offer is used up.
    EXPECT_TRUE(SaveController::GetSaveObject<SimpleBoolSave>("CurrencyProduct_ad_coins")->value);
    // The controller is static while `db` is local to this test, so it is reset before `db` goes
    // away.
    CurrencyController::Reset();
}

TEST_F(AdsTest, TheConsentTaskIsAlwaysSkipped) {
    settings.systemLogs = true;
    for (bool ump : {true, false}) {
        settings.isUMPEnabled = ump;
        // A new task for each pass, as the previous one has already finished. With UMP on the skip
        // is put down to the missing package, with UMP off to the setting; both lines are looked
        // for after the loop.
        UMPLoadingTask task(&settings);
        task.Activate();
        EXPECT_TRUE(task.IsFinished());
        EXPECT_EQ(task.Status(), CompleteStatus::Skipped);
    }
    EXPECT_TRUE(engine::Log::Contains("[AdsManager]: AdMob package can't be found. UMP task is skipped."));
    EXPECT_TRUE(engine::Log::Contains("[AdsManager]: UMP is disabled. Task is skipped."));
}

}  // namespace
