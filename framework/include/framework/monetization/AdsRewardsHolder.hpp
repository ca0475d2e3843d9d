#pragma once
// Rewards earned by watching a rewarded video through the facade; a one-time offer is remembered in
// the save object "CurrencyProduct_<rewardID>".
#include <memory>
#include <string>

#include "engine/ui/Controls.hpp"
#include "framework/currency/Reward.hpp"
#include "framework/save/SimpleSaves.hpp"

namespace Corvane {

class AdsRewardsHolder : public RewardsHolder {
public:
    void Awake() override;

    std::string rewardID;
    engine::Ref<engine::ui::Button> adsButton;
    bool disableAfterPurchase = false;

private:
    void OnAdButtonClicked();

    std::shared_ptr<SimpleBoolSave> save_;
};

}  // namespace Corvane
