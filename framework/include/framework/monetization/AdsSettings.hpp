#pragma once
// Settings of the template advertisement facade: which provider serves each kind of advert (the dummy
// one, or none), timing of rewarded videos and interstitials, and the consent-task flag.
#include <string>

#include "engine/assets/Asset.hpp"

namespace Corvane {

enum class AdProvider { Disable = 0, Dummy = 1 };
enum class BannerPosition { Bottom = 0, Top = 1 };

class AdsSettings : public engine::Asset {
public:
    void Read(engine::AssetReader& reader) override;

    // True when any kind is served by the dummy provider.
    bool IsDummyEnabled() const;

    AdProvider bannerType = AdProvider::Dummy;
    AdProvider interstitialType = AdProvider::Dummy;
    AdProvider rewardedVideoType = AdProvider::Dummy;
    BannerPosition bannerPosition = BannerPosition::Bottom;
    float loadingAdDuration = 3.0f;           // seconds the loading panel waits for a rewarded video
    float interstitialFirstStartDelay = 40.0f;  // seconds of real time before the first interstitial
    float interstitialStartDelay = 40.0f;       // seconds between interstitials
    bool isUMPEnabled = false;
    bool systemLogs = false;
    // Shown by the settings page's privacy and terms rows; empty hides a row.
    std::string privacyLink;
    std::string termsOfUseLink;
};

}  // namespace Corvane
