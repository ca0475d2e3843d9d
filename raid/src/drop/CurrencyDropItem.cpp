/*
 * Picks the drop model of the first available currency whose type matches the drop, skipping null
 * entries and returning null without a match.
 */
#include "raid/drop/CurrencyDropItem.hpp"

#include "engine/core/Templates.hpp"

const engine::ObjectTemplate* CurrencyDropItem::GetDropObject(const DropData& dropData) const {
    for (const Corvane::Currency* currency : availableCurrencies) {
        if (!currency || currency->currencyType != dropData.CurrencyType) continue;
        return engine::Templates::Find(currency->data.dropModel);
    }
    return nullptr;
}
