/*
 * Picks and orders the items of a shop category, prices them and decides which can be bought.
 * Category sorts through ForSale, which in turn relies on Price, so the list order and the buying
 * rule agree.
 */
#include "camp/shop/ShopCatalogue.hpp"

#include <algorithm>
#include <limits>

namespace {

using Kind = Inventory_ItemType;

std::vector<Kind> KindsOf(int index) {
    switch (index) {
        case 0: return {Kind::Weapon};
        case 1: return {Kind::Ammo};
        case 2: return {Kind::Medicine};
        case 3: return {Kind::Helmet, Kind::Armour};
        case 4: return {Kind::Backpack};
        case 5: return {Kind::key};
        case 6: return {Kind::Head};
        case 7: return {Kind::Costume};
        default: return {};
    }
}

}  // namespace

std::vector<const InventoryItem*> ShopCatalogue::Category(const engine::DataLibrary& library, int index) {
    const std::vector<InventoryItem*> all = library.GetAllOfType<InventoryItem>();
    std::vector<const InventoryItem*> items;
    for (Kind kind : KindsOf(index))
        for (const InventoryItem* item : all)
            if (item->kind() == kind) items.push_back(item);
    // What can be bought comes first, then lower quality, then lower cost; ties keep the order of
    // the kinds, so equal helmets precede armour.
    std::stable_sort(items.begin(), items.end(), [](const InventoryItem* a, const InventoryItem* b) {
        if (ForSale(*a) != ForSale(*b)) return ForSale(*a);
        if (a->Quality != b->Quality) return a->Quality < b->Quality;
        return a->Cost < b->Cost;
    });
    return items;
}

// Twice the unit cost for the whole pack: cost 50 and amount 30 give 3000. The 64-bit product lets
// ForSale see a price too large for 32 bits.
int64_t ShopCatalogue::Price(const InventoryItem& item) { return 2 * int64_t(item.Cost) * item.BuyAmount; }

bool ShopCatalogue::ForSale(const InventoryItem& item) {
    const int64_t price = Price(item);
    return item.IsShop && item.BuyAmount >= 1 && price >= 0 && price <= std::numeric_limits<int32_t>::max();
}
