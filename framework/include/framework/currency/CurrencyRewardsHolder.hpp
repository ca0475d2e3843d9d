#pragma once
// Rewards bought once with currency: its button takes the price, the rewards are paid and the purchase
// is remembered in the save object "CurrencyProduct_<rewardID>", so a one-time offer stays hidden.
#include <string>

#include "framework/currency/CurrencyAmount.hpp"
#include "framework/currency/Reward.hpp"
#include "framework/currency/UICurrencyButton.hpp"

namespace Corvane {

class CurrencyRewardsHolder : public RewardsHolder {
public:
    // Hides the object when the offer is gone (bought once, or a reward says so); else readies the button.
    void Awake() override;

    std::string rewardID;
    engine::Ref<UICurrencyButton> currencyButton;
    CurrencyAmount price;
    bool disableAfterPurchase = false;

    bool purchased() const { return offerClaimed(); }
};

}  // namespace Corvane
