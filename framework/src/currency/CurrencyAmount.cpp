/*
 * Pairs a currency type with an amount and passes balance checks and changes on to
 * CurrencyController.
 */
#include "framework/currency/CurrencyAmount.hpp"

#include "framework/currency/CurrencyController.hpp"
#include "framework/currency/CurrencyHelper.hpp"

namespace Corvane {

Currency* CurrencyAmount::Currency() const { return CurrencyController::GetCurrency(currencyType); }
std::string CurrencyAmount::FormattedPrice() const { return CurrencyHelper::Format(amount); }
bool CurrencyAmount::EnoughMoneyOnBalance() const { return CurrencyController::HasAmount(currencyType, amount); }
// Neither this nor the controller checks the balance, so ask EnoughMoneyOnBalance first if it must
// not go below zero.
void CurrencyAmount::SubstractFromBalance() const { CurrencyController::Substract(currencyType, amount); }
void CurrencyAmount::AddToBalance() const { CurrencyController::Add(currencyType, amount); }

std::string CurrencyAmount::GetTextWithIcon() const {
    return "<sprite name=" + ToString(currencyType) + ">" + std::to_string(amount);
}

}  // namespace Corvane
