/*
 * Sells rewards for currency: they are collected first because OpenOffer asks them whether the
 * offer is gone, then the button is wired to claim it.
 */
#include "framework/currency/CurrencyRewardsHolder.hpp"

namespace Corvane {

void CurrencyRewardsHolder::Awake() {
    InitializeComponents();
    if (!OpenOffer(rewardID, disableAfterPurchase)) return;
    if (UICurrencyButton* button = currencyButton.get()) {
        button->Init(price.amount, price.currencyType);
        button->Purchased.Add(this, [this] { ClaimOffer(disableAfterPurchase); });
    }
}

}  // namespace Corvane
