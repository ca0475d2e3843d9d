#pragma once
// A coin (or another currency) on the ground. Coins count for the level's coin pick - the rewarded one
// pays into the currency store - other currencies go straight into the store.
#include "framework/currency/Currency.hpp"
#include "raid/drop/BaseDropBehavior.hpp"

class CurrencyDropBehavior : public BaseDropBehavior {
public:
    void SetCurrencyData(Corvane::CurrencyType type, int value) {
        currencyType = type;
        amount = value;
    }
    Corvane::CurrencyType CurrencyType() const { return currencyType; }
    int Amount() const { return amount; }

protected:
    void ApplyReward(bool autoReward) override;

private:
    Corvane::CurrencyType currencyType = Corvane::CurrencyType::Coins;
    int amount = 0;
};
