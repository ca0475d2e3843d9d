/*
 * Pays a picked coin or other currency and plays its pick-up sound. Coins go through the level,
 * which keeps rewarded ones apart; other currencies go straight to the controller.
 */
#include "raid/drop/CurrencyDropBehavior.hpp"

#include "framework/audio/AudioController.hpp"
#include "framework/currency/CurrencyController.hpp"
#include "raid/level/LevelController.hpp"

void CurrencyDropBehavior::ApplyReward(bool autoReward) {
    if (currencyType != Corvane::CurrencyType::Coins) {
        Corvane::CurrencyController::Add(currencyType, amount);
    } else if (IsRewarded) {
        LevelController::OnRewardedCoinPicked(amount);
    } else {
        LevelController::OnCoinPicked(amount);
    }
    // Automatic collection is silent, so sweeping up a whole room does not start one sound per
    // item.
    if (autoReward || !Corvane::CurrencyController::IsInitialized()) return;
    if (Corvane::Currency* currency = Corvane::CurrencyController::GetCurrency(currencyType))
        if (currency->data.dropPickupSound) Corvane::AudioController::PlaySound(currency->data.dropPickupSound, 1.0f, 1.0f);
}
