/*
 * Decides whether an ad may be shown and passes the request to the handler of the configured
 * provider. Init must come first: it stores the settings, loads the save, creates the handlers and
 * requests the first ads. Interstitials and banners obey the saved forced-ad flag, and
 * interstitials also a real-time delay; rewarded videos ignore both but go through a short loading
 * wait. After a full-screen ad closes, the next is requested before the caller hears the result.
 * All of this shares one State, which Reset clears.
 */
#include "framework/monetization/AdsManager.hpp"

#include <map>
#include <memory>

#include "engine/core/Log.hpp"
#include "engine/core/Loop.hpp"
#include "engine/core/Time.hpp"
#include "framework/init/SystemMessage.hpp"
#include "framework/monetization/AdDummyHandler.hpp"
#include "framework/monetization/AdSave.hpp"
#include "framework/save/SaveController.hpp"
#include "framework/tween/Tween.hpp"
#include "framework/ui/NotchSaveArea.hpp"

namespace Corvane {
namespace {

struct State {
    engine::Ref<AdsSettings> settings;
    std::map<AdProvider, std::unique_ptr<AdProviderHandler>> handlers;
    std::shared_ptr<AdSave> save;
    float nextInterstitialTime = 0.0f;  // real time
    TweenCasePtr loadingWait;
    bool initialized = false;
};

State& S() {
    static State s;
    static bool hooked = [] {
        engine::Loop::AddResetHook([] { AdsManager::Reset(); });
        return true;
    }();
    (void)hooked;
    return s;
}

AdProviderHandler* HandlerFor(AdProvider provider) {
    auto& handlers = S().handlers;
    auto it = handlers.find(provider);
    return it == handlers.end() ? nullptr : it->second.get();
}

// Moves the earliest time for the next interstitial. At real time 100 with a delay of 30, it
// becomes 130.
void RestartInterstitialDelay() {
    State& s = S();
    if (AdsSettings* settings = s.settings.get())
        s.nextInterstitialTime = engine::Time::realtimeSinceStartup() + settings->interstitialStartDelay;
}

void Fail(const AdsManager::AdvertisementCallback& callback) {
    if (callback) callback(false);
}

}  // namespace

void AdsManager::Init(AdsSettings* settings) {
    State& s = S();
    // A second Init is ignored until Reset, so handlers and delays are not set up twice.
    if (s.initialized || !settings) return;
    s.settings = settings;
    s.save = SaveController::GetSaveObject<AdSave>(AdSave::kSaveName);
    if (!s.save) s.save = std::make_shared<AdSave>();
    for (AdProvider p : {settings->bannerType, settings->interstitialType, settings->rewardedVideoType}) {
        // Several ad types can name the same provider; the count check gives them one shared
        // handler.
        if (p != AdProvider::Dummy || s.handlers.count(p)) continue;
        auto handler = std::make_unique<AdDummyHandler>();
        handler->Init(*settings);
        s.handlers.emplace(p, std::move(handler));
    }
    // The first interstitial has its own delay, counted from Init. Later ones use
    // interstitialStartDelay.
    s.nextInterstitialTime = engine::Time::realtimeSinceStartup() + settings->interstitialFirstStartDelay;
    s.initialized = true;
    if (AdProviderHandler* h = HandlerFor(settings->interstitialType)) h->RequestInterstitial();
    if (AdProviderHandler* h = HandlerFor(settings->rewardedVideoType)) h->RequestRewardedVideo();
}

void AdsManager::ShowBanner() {
    State& s = S();
    // Only showing depends on the forced-ad flag. Hiding and destroying skip that check, so a
    // banner can still be removed after the flag is turned off.
    if (!s.initialized || !s.save->IsForcedAdEnabled) return;
    if (AdProviderHandler* h = HandlerFor(s.settings->bannerType)) h->ShowBanner();
}

void AdsManager::HideBanner() {
    State& s = S();
    if (!s.initialized) return;
    if (AdProviderHandler* h = HandlerFor(s.settings->bannerType)) h->HideBanner();
}

void AdsManager::DestroyBanner() {
    State& s = S();
    if (!s.initialized) return;
    if (AdProviderHandler* h = HandlerFor(s.settings->bannerType)) h->DestroyBanner();
}

void AdsManager::ShowRewardBasedVideo(AdvertisementCallback callback, bool showErrorMessage) {
    State& s = S();
    AdsSettings* settings = s.settings.get();
    if (settings && settings->rewardedVideoType == AdProvider::Disable) {
        engine::Log::Warning("[AdsManager]: Rewarded video type is disabled!");
        Fail(callback);
        return;
    }
    AdProviderHandler* handler = s.initialized && settings ? HandlerFor(settings->rewardedVideoType) : nullptr;
    // A video that isn't loaded fails here at once, before the loading panel appears; the wait
    // below does not cover this case.
    if (!handler || !handler->IsRewardedVideoLoaded()) {
        if (showErrorMessage) SystemMessage::ShowMessage("Network error. Please try again later.", 2.5f);
        Fail(callback);
        return;
    }
    SystemMessage::ShowLoadingPanel();
    if (s.loadingWait) s.loadingWait->Kill();
    // May run many frames after the call, so it copies the callback and looks up settings and
    // handler again instead of keeping pointers to them.
    auto show = [callback](TweenCase* wait) {
        SystemMessage::HideLoadingPanel();
        State& st = S();
        AdsSettings* current = st.settings.get();
        AdProviderHandler* h = current ? HandlerFor(current->rewardedVideoType) : nullptr;
        st.loadingWait.reset();
        if (wait) wait->Kill();
        // Checked again because the wait also ends on the deadline, when the video may not be
        // ready.
        if (!h || !h->IsRewardedVideoLoaded()) {
            Fail(callback);
            return;
        }
        // The next video is requested first, so it is already on its way when the callback runs.
        h->ShowRewardedVideo([callback](bool rewarded) {
            State& after = S();
            if (AdsSettings* st2 = after.settings.get())
                if (AdProviderHandler* again = HandlerFor(st2->rewardedVideoType)) again->RequestRewardedVideo();
            if (callback) callback(rewarded);
        });
    };
    if (!Tween::instance()) {  // nothing to wait with
        show(nullptr);
        return;
    }
    // Waits in real time until the video is ready or the loading time is up, whichever comes first.
    const float deadline = engine::Time::realtimeSinceStartup() + settings->loadingAdDuration;
    s.loadingWait = Tween::DoWaitForCondition(
        [show, deadline](TweenCase& wait) {
            AdsSettings* current = S().settings.get();
            AdProviderHandler* h = current ? HandlerFor(current->rewardedVideoType) : nullptr;
            if ((h && h->IsRewardedVideoLoaded()) || engine::Time::realtimeSinceStartup() >= deadline) show(&wait);
        },
        true);
}

void AdsManager::ShowInterstitial(AdvertisementCallback callback, bool ignoreConditions) {
    State& s = S();
    AdsSettings* settings = s.settings.get();
    if (settings && settings->interstitialType == AdProvider::Disable) {
        engine::Log::Warning("[AdsManager]: Interstitial type is disabled!");
        Fail(callback);
        return;
    }
    AdProviderHandler* handler = s.initialized && settings ? HandlerFor(settings->interstitialType) : nullptr;
    // ignoreConditions lifts only the delay. The ad must still be loaded and forced ads enabled.
    if (!handler || !handler->IsInterstitialLoaded() || !s.save->IsForcedAdEnabled ||
        (!ignoreConditions && engine::Time::realtimeSinceStartup() < s.nextInterstitialTime)) {
        Fail(callback);
        return;
    }
    // The delay restarts here and again on closing, so time spent in the ad doesn't count. With a
    // delay of 30, an ad shown at 100 and closed at 120 blocks the next until 150, not 130.
    RestartInterstitialDelay();
    handler->ShowInterstitial([callback](bool shown) {
        RestartInterstitialDelay();
        State& after = S();
        if (AdsSettings* st = after.settings.get())
            if (AdProviderHandler* again = HandlerFor(st->interstitialType)) again->RequestInterstitial();
        if (callback) callback(shown);
    });
}

void AdsManager::DisableForcedAd() {
    State& s = S();
    engine::Log::Info("[Ads Manager]: Banners and interstitials are disabled!");
    // Rewarded videos don't read this flag and stay available.
    if (s.save) s.save->IsForcedAdEnabled = false;
    SaveController::MarkAsSaveIsRequired();
    NotchSaveArea::Refresh(true);
    DestroyBanner();
}

bool AdsManager::IsForcedAdEnabled() {
    const auto& save = S().save;
    // With no save, as before Init, forced ads count as enabled.
    return !save || save->IsForcedAdEnabled;
}

bool AdsManager::IsInitialized() { return S().initialized; }
AdsSettings* AdsManager::Settings() { return S().settings.get(); }
AdProviderHandler* AdsManager::GetHandler(AdProvider provider) { return HandlerFor(provider); }

void AdsManager::Reset() {
    State& s = S();
    // The wait is killed before the state is replaced, or it would go on to call show against an
    // empty state.
    if (s.loadingWait) s.loadingWait->Kill();
    s = State{};
}

}  // namespace Corvane
