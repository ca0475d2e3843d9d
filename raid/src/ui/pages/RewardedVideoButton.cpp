/*
 * Runs a button whose reward is earned either by watching an advert or by paying a currency price,
 * and reports the outcome to a callback as true or false. Init binds the price and listeners,
 * Redraw shows the content for the current mode, and Clear undoes the binding and hides the
 * button. The mode is read from the ad settings on each redraw and click, not stored.
 */
#include "raid/ui/pages/RewardedVideoButton.hpp"

#include "engine/core/GameObject.hpp"
#include "framework/currency/Currency.hpp"
#include "framework/monetization/AdsManager.hpp"
#include "raid/ui/widgets/ButtonSound.hpp"
#include "PageParts.hpp"

using pageparts::Show;

bool RewardedVideoButton::IsAdvertisementMode() {
    const Corvane::AdsSettings* settings = Corvane::AdsManager::Settings();
    // Missing settings count as advert mode; payment applies only when the type is explicitly
    // Disable.
    return !settings || settings->rewardedVideoType != Corvane::AdProvider::Disable;
}

void RewardedVideoButton::OnDestroy() {
    // The currency listener is bound to this object and goes with it.
    isInitialised = false;
}

void RewardedVideoButton::Init(Corvane::SimpleBoolCallback callback, Corvane::CurrencyAmount price) {
    // Has to come first: it removes listeners through the old button and currency, which are
    // replaced below.
    Unsubscribe();
    completeCallback = std::move(callback);
    currencyPrice = price;
    button = GetComponent<engine::ui::Button>();
    if (engine::ui::Button* b = button.get()) clickListener = b->onClick.Add(this, [this] { OnButtonClicked(); });
    currency = currencyPrice.Currency();
    if (currency)
        currencyListener = currency->OnCurrencyChanged.Add(this, [this](Corvane::Currency&, int) {
            if (isInitialised) Redraw();
        });
    isInitialised = true;
    Redraw();
}

void RewardedVideoButton::Redraw() {
    const bool advert = IsAdvertisementMode();
    Show(adsContentObject, advert);
    Show(currencyContentObject, !advert);
    engine::ui::Image* background = backgroundImage.get();
    if (advert) {
        if (background) background->sprite = activeBackgroundSprite;
        return;
    }
    if (engine::ui::Image* icon = currencyIconImage.get()) icon->sprite = currency ? currency->icon.get() : nullptr;
    if (engine::ui::Text* text = currencyText.get()) text->SetText(currencyPrice.FormattedPrice());
    if (background)
        background->sprite = currencyPrice.EnoughMoneyOnBalance() ? activeBackgroundSprite : blockedBackgroundSprite;
}

void RewardedVideoButton::OnButtonClicked() {
    ButtonSound::Play();
    if (IsAdvertisementMode()) {
        engine::Ref<RewardedVideoButton> self(this);
        Corvane::AdsManager::ShowRewardBasedVideo([self](bool rewarded) {
            // The result can arrive after the button was destroyed or cleared, so both it and the
            // callback are tested again.
            RewardedVideoButton* b = self.get();
            if (b && b->completeCallback) b->completeCallback(rewarded);
        });
        return;
    }
    // At a price of 100 and a balance of 60 nothing is taken and the callback gets false; with 150
    // the price is deducted first and the callback gets true.
    const bool paid = currencyPrice.EnoughMoneyOnBalance();
    if (paid) currencyPrice.SubstractFromBalance();
    if (completeCallback) completeCallback(paid);
}

void RewardedVideoButton::Unsubscribe() {
    if (currency && currencyListener) currency->OnCurrencyChanged.Remove(currencyListener);
    if (engine::ui::Button* b = button.get()) b->onClick.Remove(clickListener);
    currencyListener = clickListener = 0;
}

void RewardedVideoButton::Clear() {
    isInitialised = false;
    // Needs the currency and button still set, so it runs before the fields are emptied.
    Unsubscribe();
    if (engine::ui::Button* b = button.get()) b->onClick.Clear();
    completeCallback = nullptr;
    currencyPrice = Corvane::CurrencyAmount{};
    currency = nullptr;
    gameObject()->SetActive(false);
}
