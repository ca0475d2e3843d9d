#include "framework/monetization/AdsRewardsHolder.hpp"

#include "engine/core/GameObject.hpp"
#include "framework/audio/AudioController.hpp"
#include "framework/haptic/Haptic.hpp"
#include "framework/monetization/AdsManager.hpp"
#include "framework/save/SaveController.hpp"

namespace Corvane {

void AdsRewardsHolder::Awake() {
    InitializeComponents();
    save_ = SaveController::GetSaveObject<SimpleBoolSave>("CurrencyProduct_" + rewardID);
    if (!save_) save_ = std::make_shared<SimpleBoolSave>();
    bool gone = disableAfterPurchase && save_->value;
    for (const auto& r : rewards_)
        if (Reward* reward = r.get(); reward && reward->CheckDisableState()) gone = true;
    if (gone) {
        gameObject()->SetActive(false);
        return;
    }
    if (engine::ui::Button* button = adsButton.get()) button->onClick.Add(this, [this] { OnAdButtonClicked(); });
}

void AdsRewardsHolder::OnAdButtonClicked() {
    engine::Ref<AdsRewardsHolder> self(this);
    AdsManager::ShowRewardBasedVideo([self](bool rewarded) {
        AdsRewardsHolder* holder = self.get();
        if (!rewarded || !holder) return;
        Corvane::AudioClips* clips = AudioController::AudioClips();
        AudioController::PlaySound(clips ? clips->buttonSound : nullptr);
        Haptic::Play(Haptic::HAPTIC_LIGHT);
        holder->ApplyRewards();
        holder->save_->value = true;
        SaveController::MarkAsSaveIsRequired();
        if (holder->disableAfterPurchase) holder->gameObject()->SetActive(false);
    });
}

}  // namespace Corvane
