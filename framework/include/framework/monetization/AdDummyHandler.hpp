/*
 * A request for an interstitial or rewarded video only sets a flag that the matching query
 * returns, so it counts as loaded as soon as the request returns.
 */
#pragma once
// The dummy provider: everything loads at once and shows on the dummy controller's canvas.
#include "engine/core/Object.hpp"
#include "framework/monetization/AdDummyController.hpp"
#include "framework/monetization/AdProviderHandler.hpp"

namespace Corvane {

class AdDummyHandler final : public AdProviderHandler {
public:
    AdDummyHandler() : AdProviderHandler(AdProvider::Dummy) {}

    void Init(const AdsSettings& settings) override;
    void ShowBanner() override;
    void HideBanner() override;
    void DestroyBanner() override;
    void RequestInterstitial() override { interstitialLoaded_ = true; }
    void ShowInterstitial(AdvertisementCallback callback) override;
    bool IsInterstitialLoaded() const override { return interstitialLoaded_; }
    void RequestRewardedVideo() override { rewardedVideoLoaded_ = true; }
    void ShowRewardedVideo(AdvertisementCallback callback) override;
    bool IsRewardedVideoLoaded() const override { return rewardedVideoLoaded_; }

    AdDummyController* controller() const { return controller_.get(); }

private:
    // Empty on construction, so controller() returns null until one is assigned.
    engine::Ref<AdDummyController> controller_;
    // False until the first request; requesting again while it is true changes nothing, and the
    // rewarded video has its own separate flag.
    bool interstitialLoaded_ = false;
    bool rewardedVideoLoaded_ = false;
};

}  // namespace Corvane
