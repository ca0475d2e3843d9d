/*
 * Handles a group of rewards as one offer. InitializeComponents collects them, OpenOffer loads the
 * claim record and hides the object if the offer is gone, and ClaimOffer pays out and records the
 * claim.
 */
#include "framework/currency/Reward.hpp"

#include "engine/core/GameObject.hpp"
#include "framework/save/SaveController.hpp"

namespace Corvane {

void RewardsHolder::InitializeComponents() {
    rewards_.clear();
    for (Reward* r : GetComponents<Reward>()) {
        rewards_.emplace_back(r);
        r->Init();
    }
}

void RewardsHolder::ApplyRewards() {
    for (const auto& r : rewards_)
        if (Reward* reward = r.get()) reward->ApplyReward();
    rewardReceived.Invoke();
}

bool RewardsHolder::OpenOffer(const std::string& rewardID, bool disableAfterPurchase) {
    offerSave_ = SaveController::GetSaveObject<SimpleBoolSave>("CurrencyProduct_" + rewardID);
    if (!offerSave_) offerSave_ = std::make_shared<SimpleBoolSave>();  // no container: this run only
    bool gone = disableAfterPurchase && offerSave_->value;
    // One reward that reports itself disabled closes the whole offer, even if it was not claimed
    // before.
    for (const auto& r : rewards_)
        if (Reward* reward = r.get(); reward && reward->CheckDisableState()) gone = true;
    if (gone) gameObject()->SetActive(false);
    return !gone;
}

void RewardsHolder::ClaimOffer(bool disableAfterPurchase) {
    ApplyRewards();
    // Covers a claim without an earlier OpenOffer; that record is not tied to the stored saves.
    if (!offerSave_) offerSave_ = std::make_shared<SimpleBoolSave>();
    offerSave_->value = true;
    SaveController::MarkAsSaveIsRequired();
    if (disableAfterPurchase) gameObject()->SetActive(false);
}

}  // namespace Corvane
