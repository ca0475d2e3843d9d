/*
 * Pays out a list of currency amounts and shows them on screen. Init fills in each entry's icon
 * and text; ApplyReward adds the amounts to the balances and can then launch a cloud of icons.
 */
#include "framework/currency/CurrencyReward.hpp"

#include "framework/currency/CurrencyController.hpp"
#include "framework/currency/CurrencyHelper.hpp"
#include "framework/ui/FloatingCloud.hpp"

namespace Corvane {
namespace {

// `format` with every "{0}" replaced by `value`.
std::string Fill(const std::string& format, const std::string& value) {
    std::string out;
    size_t from = 0;
    // The search goes on behind each match in the format, so inserted values are not searched
    // again.
    for (size_t at; (at = format.find("{0}", from)) != std::string::npos; from = at + 3)
        out += format.substr(from, at - from) + value;
    return out + format.substr(from);
}

}  // namespace

void CurrencyReward::Init() {
    for (Entry& e : currencies) {
        if (engine::ui::Image* image = e.currencyImage.get()) {
            if (Currency* currency = CurrencyController::GetCurrency(e.currencyType)) image->sprite = currency->icon.get();
        }
        if (engine::ui::Text* text = e.amountText.get()) {
            const std::string amount = e.formatTheNumber ? CurrencyHelper::Format(e.amount) : std::to_string(e.amount);
            // Without a format the bare amount is shown.
            text->SetText(Fill(e.textFormating.empty() ? "{0}" : e.textFormating, amount));
        }
    }
}

void CurrencyReward::ApplyReward() {
    // Paid first: the cloud only shows it and may be cut short by the screen closing.
    for (const Entry& e : currencies) CurrencyController::Add(e.currencyType, e.amount);
    // Cloud cases are registered by CurrencyController under the same ToString name, so both sides
    // must keep using it.
    if (spawnCurrencyCloud)
        FloatingCloud::SpawnCurrency(ToString(currencyCloudType), currencyCloudSpawnPoint.get(),
                                     currencyCloudTargetPoint.get(), cloudElementsAmount);
}

}  // namespace Corvane
