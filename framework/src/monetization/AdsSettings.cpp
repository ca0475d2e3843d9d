/*
 * Loads the ad configuration from an asset and tells whether the dummy provider is needed.
 */
#include "framework/monetization/AdsSettings.hpp"

#include <map>
#include <string>

#include "engine/assets/AssetReader.hpp"

namespace Corvane {

void AdsSettings::Read(engine::AssetReader& reader) {
    // The three ad types share this table of accepted names; the banner position has its own.
    static const std::map<std::string, AdProvider> providers = {{"Disable", AdProvider::Disable},
                                                                {"Dummy", AdProvider::Dummy}};
    reader.Enum("bannerType", bannerType, providers);
    reader.Enum("interstitialType", interstitialType, providers);
    reader.Enum("rewardedVideoType", rewardedVideoType, providers);
    reader.Enum("bannerPosition", bannerPosition, {{"Bottom", BannerPosition::Bottom}, {"Top", BannerPosition::Top}});
    reader.Field("loadingAdDuration", loadingAdDuration);
    reader.Field("interstitialFirstStartDelay", interstitialFirstStartDelay);
    reader.Field("interstitialStartDelay", interstitialStartDelay);
    reader.Field("isUMPEnabled", isUMPEnabled);
    reader.Field("systemLogs", systemLogs);
    reader.Field("privacyLink", privacyLink);
    reader.Field("termsOfUseLink", termsOfUseLink);
}

// One ad type is enough: banner Disable with rewarded video Dummy gives true. AdDummyHandler
// creates its screen only on true, so with no Dummy type there is no canvas.
bool AdsSettings::IsDummyEnabled() const {
    return bannerType == AdProvider::Dummy || interstitialType == AdProvider::Dummy ||
           rewardedVideoType == AdProvider::Dummy;
}

}  // namespace Corvane
