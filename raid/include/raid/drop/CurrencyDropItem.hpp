#pragma once
// The currency provider: the drop model of the currency the drop names.
#include <vector>

#include "framework/currency/Currency.hpp"
#include "raid/drop/IDropItem.hpp"

class CurrencyDropItem final : public IDropItem {
public:
    DropableItemType DropItemType() const override { return DropableItemType::Currency; }
    // The first currency of the drop's type with a drop model; null without one.
    const engine::ObjectTemplate* GetDropObject(const DropData& dropData) const override;
    // The currencies are the currency store's; they outlive the provider.
    void SetCurrencies(std::vector<Corvane::Currency*> currencies) { availableCurrencies = std::move(currencies); }

private:
    std::vector<Corvane::Currency*> availableCurrencies;
};
