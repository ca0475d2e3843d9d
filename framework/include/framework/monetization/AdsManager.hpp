#pragma once
// The template's general advertisement facade. Nothing in the game starts it: the rewarded adverts the
// player sees go through the online layer's own advert service. Kept as an optional module over the
// dummy provider. Main thread only.
#include <string>

#include "framework/monetization/AdProviderHandler.hpp"
#include "framework/monetization/AdsSettings.hpp"

namespace Corvane {

class AdsManager {
public:
    using AdvertisementCallback = AdProviderHandler::AdvertisementCallback;

    // Starts the providers the settings name and has each kind in use loaded.
    static void Init(AdsSettings* settings);

    static void ShowBanner();
    static void HideBanner();
    static void DestroyBanner();

    // False at once when the kind is switched off (warned), the facade is not started, or nothing is
    // loaded (with an optional message). Else a loading panel for up to loadingAdDuration seconds of real
    // time, then the video; its result goes to `callback`.
    static void ShowRewardBasedVideo(AdvertisementCallback callback, bool showErrorMessage = true);
    // The same gatekeeping, plus the forced-adverts flag and, unless ignored, the interstitial spacing;
    // the spacing restarts when one is shown and when it closes.
    static void ShowInterstitial(AdvertisementCallback callback, bool ignoreConditions = false);

    // No more banners and interstitials, for good (the save object "advertisement_forced_ad").
    static void DisableForcedAd();
    static bool IsForcedAdEnabled();

    static bool IsInitialized();
    // The settings it was started with; null before Init.
    static AdsSettings* Settings();
    static AdProviderHandler* GetHandler(AdProvider provider);
    static void Reset();
};

}  // namespace Corvane
