/*
 * Runs a button that is paid for in a currency, dimming it while the balance is too low. Init sets
 * the price and the click listener; between enabling and disabling, a listener on the currency
 * keeps the look up to date. Purchased is raised only after the price has been taken.
 */
#include "framework/currency/UICurrencyButton.hpp"

#include "engine/ui/Button.hpp"
#include "framework/audio/AudioController.hpp"
#include "framework/currency/CurrencyController.hpp"
#include "framework/haptic/Haptic.hpp"

namespace Corvane {

Currency* UICurrencyButton::currency() const { return CurrencyController::GetCurrency(currencyType); }

void UICurrencyButton::Init(int price, CurrencyType type) {
    // Unsubscribe finds the currency through currencyType, so it must run before the type changes;
    // otherwise the listener would stay on the old currency.
    if (type != currencyType) Unsubscribe();
    currencyType = type;
    Init(price);
}

void UICurrencyButton::Init(int price) {
    currentPrice_ = price;
    initialized_ = true;
    Currency* c = currency();
    // One click listener however often the price changes: a second one would charge twice.
    if (!clickListener_) {
        if (engine::ui::Button* b = button.get()) clickListener_ = b->onClick.Add(this, [this] { OnClick(); });
    }
    if (!c) return;
    if (engine::ui::Image* icon = currencyImage.get()) icon->sprite = c->icon.get();
    if (engine::ui::Text* text = buttonText.get()) text->SetText(c->AmountFormatted());
    Subscribe();
    UpdateVisuals();
}

void UICurrencyButton::OnEnable() {
    // Before Init there is no price to compare with, and Init subscribes by itself.
    if (initialized_) {
        Subscribe();
        UpdateVisuals();
    }
}

void UICurrencyButton::OnDisable() { Unsubscribe(); }

void UICurrencyButton::Subscribe() {
    // Both Init and OnEnable come here; a set id means the listener is already in place.
    if (changeListener_) return;
    if (Currency* c = currency())
        changeListener_ = c->OnCurrencyChanged.Add(this, [this](Currency&, int) { UpdateVisuals(); });
}

void UICurrencyButton::Unsubscribe() {
    if (!changeListener_) return;
    if (Currency* c = currency()) c->OnCurrencyChanged.Remove(changeListener_);
    changeListener_ = 0;
}

void UICurrencyButton::UpdateVisuals() {
    Currency* c = currency();
    const bool affordable = c && c->Amount() >= currentPrice_;
    if (engine::ui::Button* b = button.get()) b->SetInteractable(affordable);
    if (engine::ui::CanvasGroup* group = textAndIconCanvasGroup.get()) group->alpha = affordable ? 1.0f : 0.6f;
    if (engine::ui::Image* image = buttonImage.get()) {
        if (disableMode == DisableMode::Sprite)
            image->sprite = affordable ? activeButtonSprite : disabledButtonSprite;
        else
            image->color = affordable ? activeButtonColor : disabledButtonColor;
    }
}

void UICurrencyButton::OnClick() {
    // Feedback is given for each click, including one turned down by the balance check below.
    Haptic::Play(Haptic::HAPTIC_LIGHT);
    Corvane::AudioClips* clips = AudioController::AudioClips();
    AudioController::PlaySound(clips ? clips->buttonSound : nullptr);
    // The balance is checked again at the click, because Substract itself would take it below
    // zero.
    if (!CurrencyController::HasAmount(currencyType, currentPrice_)) return;
    CurrencyController::Substract(currencyType, currentPrice_);
    Purchased.Invoke();
}

}  // namespace Corvane
