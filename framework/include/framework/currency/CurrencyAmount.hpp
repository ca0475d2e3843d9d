#pragma once
// A price in one currency of the store.
#include <string>

#include "framework/currency/Currency.hpp"

namespace Corvane {

struct CurrencyAmount {
    CurrencyType currencyType = CurrencyType::Coins;
    int amount = 0;

    Corvane::Currency* Currency() const;
    std::string FormattedPrice() const;
    bool EnoughMoneyOnBalance() const;
    void SubstractFromBalance() const;
    void AddToBalance() const;
    // "<sprite name=Coins>250": the type's icon sprite, then the amount.
    std::string GetTextWithIcon() const;
};

}  // namespace Corvane
