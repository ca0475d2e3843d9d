#pragma once
// The dummy provider's test adverts, drawn on an overlay canvas "[ADS DUMMY CANVAS]" kept across scene
// loads: a banner strip at the top or bottom, an interstitial with a close button, and a rewarded video
// with "GET REWARD" and "CLOSE".
#include <functional>

#include "engine/core/Component.hpp"
#include "engine/ui/Button.hpp"
#include "framework/monetization/AdsSettings.hpp"

namespace Corvane {

class AdDummyController final : public engine::Component {
public:
    using Result = std::function<void(bool result)>;

    // The canvas with its three panels, hidden.
    static AdDummyController* Create(BannerPosition position);

    void ShowBanner();
    void HideBanner();
    void ShowInterstitial(Result onClosed);
    void ShowRewardedVideo(Result onClosed);

    engine::GameObject* bannerObject() const { return banner_.get(); }
    engine::GameObject* interstitialObject() const { return interstitial_.get(); }
    engine::GameObject* rewardedVideoObject() const { return rewardedVideo_.get(); }
    engine::ui::Button* interstitialCloseButton() const { return interstitialClose_.get(); }
    engine::ui::Button* rewardButton() const { return rewardButton_.get(); }
    engine::ui::Button* rewardCloseButton() const { return rewardClose_.get(); }

private:
    void Close(engine::GameObject* panel, bool result);

    engine::Ref<engine::GameObject> banner_, interstitial_, rewardedVideo_;
    engine::Ref<engine::ui::Button> interstitialClose_, rewardButton_, rewardClose_;
    Result pending_;
};

}  // namespace Corvane
