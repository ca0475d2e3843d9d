#include "framework/currency/CurrencyRewardsHolder.hpp"

#include "engine/core/GameObject.hpp"
#include "framework/save/SaveController.hpp"

namespace Corvane {

void CurrencyRewardsHolder::Awake() {
    InitializeComponents();
    save_ = SaveController::GetSaveObject<SimpleBoolSave>("CurrencyProduct_" + rewardID);
    if (!save_) save_ = std::make_shared<SimpleBoolSave>();  // no container: this run only

    bool gone = disableAfterPurchase && save_->value;
    for (const auto& r : rewards_)
        if (Reward* reward = r.get(); reward && reward->CheckDisableState()) gone = true;
    if (gone) {
        gameObject()->SetActive(false);
        return;
    }
    if (UICurrencyButton* button = currencyButton.get()) {
        button->Init(price.amount, price.currencyType);
        button->Purchased.Add(this, [this] { OnPurchased(); });
    }
}

void CurrencyRewardsHolder::OnPurchased() {
    ApplyRewards();
    save_->value = true;
    if (disableAfterPurchase) gameObject()->SetActive(false);
    SaveController::MarkAsSaveIsRequired();
}

}  // namespace Corvane
