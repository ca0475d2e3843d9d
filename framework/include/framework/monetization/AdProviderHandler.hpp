/*
 * Lets a caller drive banners, interstitials and rewarded videos without knowing which provider
 * serves them. The two full-screen kinds are requested, polled with their loaded query, then shown
 * with a result callback; banners have no request or query.
 */
#pragma once
// One advertisement provider behind the facade.
#include <functional>

#include "framework/monetization/AdsSettings.hpp"

namespace Corvane {

class AdProviderHandler {
public:
    // Rewarded (videos) or shown (interstitials).
    using AdvertisementCallback = std::function<void(bool result)>;

    explicit AdProviderHandler(AdProvider providerType) : providerType_(providerType) {}
    // Virtual so that deleting a handler through this base also destroys the derived part.
    virtual ~AdProviderHandler() = default;

    virtual void Init(const AdsSettings& settings) = 0;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
    virtual void DestroyBanner() = 0;
    virtual void RequestInterstitial() = 0;
    virtual void ShowInterstitial(AdvertisementCallback callback) = 0;
    virtual bool IsInterstitialLoaded() const = 0;
    virtual void RequestRewardedVideo() = 0;
    virtual void ShowRewardedVideo(AdvertisementCallback callback) = 0;
    virtual bool IsRewardedVideoLoaded() const = 0;

    AdProvider providerType() const { return providerType_; }

private:
    AdProvider providerType_;
};

}  // namespace Corvane
