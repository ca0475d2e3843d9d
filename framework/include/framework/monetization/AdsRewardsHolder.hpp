#pragma once
// Rewards earned by watching a rewarded video through the facade; a one-time offer is remembered in
// the save object "CurrencyProduct_<rewardID>".
#include <string>

#include "engine/ui/Button.hpp"
#include "framework/currency/Reward.hpp"

namespace Corvane {

class AdsRewardsHolder : public RewardsHolder {
public:
    void Awake() override;

    std::string rewardID;
    engine::Ref<engine::ui::Button> adsButton;
    bool disableAfterPurchase = false;

private:
    void OnAdButtonClicked();
};

}  // namespace Corvane
