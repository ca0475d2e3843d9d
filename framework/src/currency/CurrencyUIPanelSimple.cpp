/*
 * Shows the icon and amount of one currency, redrawing on each change if updateOnChange is set.
 */
#include "framework/currency/CurrencyUIPanelSimple.hpp"

#include "framework/currency/CurrencyController.hpp"

namespace Corvane {

void CurrencyUIPanelSimple::Awake() {
    rectTransform_ = dynamic_cast<engine::ui::RectTransform*>(transform());
    Initialise();
}

void CurrencyUIPanelSimple::Initialise() {
    if (isInitialized_) return;
    Currency* currency = CurrencyController::GetCurrency(currencyType);
    if (!currency) return;
    // Set only once the currency is found, so a call made before the controller is ready can be
    // repeated later.
    isInitialized_ = true;
    if (engine::ui::Image* image = icon.get()) image->sprite = currency->icon.get();
    Redraw(*currency);
    if (updateOnChange)
        changeListener_ = currency->OnCurrencyChanged.Add(this, [this](Currency& c, int) { Redraw(c); });
}

void CurrencyUIPanelSimple::Redraw(const Currency& currency) {
    if (engine::ui::Text* t = text.get())
        t->SetText(useFormattedAmount ? currency.AmountFormatted() : std::to_string(currency.Amount()));
}

void CurrencyUIPanelSimple::Disable() {
    // An id of 0 means no listener, so a repeated call, or one without updateOnChange, does
    // nothing.
    if (!changeListener_) return;
    if (Currency* currency = CurrencyController::GetCurrency(currencyType))
        currency->OnCurrencyChanged.Remove(changeListener_);
    changeListener_ = 0;
}

}  // namespace Corvane
