/*
 * Connects the ads interface to the dummy screen. Init creates the controller if some ad type uses
 * Dummy, and later calls go to it; without a controller, banner calls do nothing and full-screen
 * ads report false at once.
 */
#include "framework/monetization/AdDummyHandler.hpp"

#include "engine/core/Log.hpp"

namespace Corvane {

void AdDummyHandler::Init(const AdsSettings& settings) {
    if (settings.systemLogs) engine::Log::Info("[AdsManager]: Dummy Ads is trying to initialize!");
    if (settings.IsDummyEnabled() && !controller_) controller_ = AdDummyController::Create(settings.bannerPosition);
    if (settings.systemLogs) engine::Log::Info("[AdsManager]: Dummy Ads initialization complete");
}

void AdDummyHandler::ShowBanner() {
    if (AdDummyController* c = controller_.get()) c->ShowBanner();
}

void AdDummyHandler::HideBanner() {
    if (AdDummyController* c = controller_.get()) c->HideBanner();
}

// The banner panel is only hidden, so ShowBanner can bring it back.
void AdDummyHandler::DestroyBanner() { HideBanner(); }

void AdDummyHandler::ShowInterstitial(AdvertisementCallback callback) {
    AdDummyController* c = controller_.get();
    if (!c) {
        if (callback) callback(false);
        return;
    }
    // Showing uses up the loaded ad. AdsManager requests the next one when the close callback
    // arrives.
    interstitialLoaded_ = false;
    c->ShowInterstitial(std::move(callback));
}

void AdDummyHandler::ShowRewardedVideo(AdvertisementCallback callback) {
    AdDummyController* c = controller_.get();
    if (!c) {
        if (callback) callback(false);
        return;
    }
    rewardedVideoLoaded_ = false;
    c->ShowRewardedVideo(std::move(callback));
}

}  // namespace Corvane
