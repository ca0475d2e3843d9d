/*
 * Lets the player claim an offer by watching a rewarded video. The button is wired only if
 * OpenOffer succeeds, and the offer is claimed only when the video reports a reward.
 */
#include "framework/monetization/AdsRewardsHolder.hpp"

#include "engine/ui/Button.hpp"
#include "framework/audio/AudioController.hpp"
#include "framework/haptic/Haptic.hpp"
#include "framework/monetization/AdsManager.hpp"

namespace Corvane {

void AdsRewardsHolder::Awake() {
    InitializeComponents();
    if (!OpenOffer(rewardID, disableAfterPurchase)) return;
    if (engine::ui::Button* button = adsButton.get()) button->onClick.Add(this, [this] { OnAdButtonClicked(); });
}

void AdsRewardsHolder::OnAdButtonClicked() {
    // The holder may be destroyed while the video plays, so the callback checks a Ref before using
    // it.
    engine::Ref<AdsRewardsHolder> self(this);
    AdsManager::ShowRewardBasedVideo([self](bool rewarded) {
        AdsRewardsHolder* holder = self.get();
        if (!rewarded || !holder) return;
        Corvane::AudioClips* clips = AudioController::AudioClips();
        AudioController::PlaySound(clips ? clips->buttonSound : nullptr);
        Haptic::Play(Haptic::HAPTIC_LIGHT);
        holder->ClaimOffer(holder->disableAfterPurchase);
    });
}

}  // namespace Corvane
