#pragma once
// What the shop lists and at what price. Eight categories of item kinds, each kind alone (no
// subtypes); a category lists the items for sale first, then by quality and by cost, both rising, ties
// in library order. A purchase costs 2 x Cost x BuyAmount coins, taken in 64 bits: an item whose price
// the coins cannot hold (above 2^31 - 1), or that would sell no unit or pay the buyer, is not for sale.
#include <cstdint>
#include <vector>

#include "engine/assets/DataLibrary.hpp"
#include "raid/inventory/InventoryItem.hpp"

class ShopCatalogue {
public:
    static constexpr int Categories = 8;

    // Category `index` (0 guns, 1 ammunition, 2 medicine, 3 helmets then armour, 4 backpacks, 5 keys,
    // 6 heads, 7 costumes; any other lists nothing), in the panel's order.
    static std::vector<const InventoryItem*> Category(const engine::DataLibrary& library, int index);
    static int64_t Price(const InventoryItem& item);
    static bool ForSale(const InventoryItem& item);
};
