/*
 * Decides whether two cells may share a stack, which takes the same stackable item and the same
 * bought mark, and pours one cell into another on a drop.
 */
#include "raid/inventory/CellStacking.hpp"

#include <cstdint>

bool CanStackOnto(const Inventory_Item& cell, const InventoryItem* item, bool isBuyShop) {
    return item && cell.ItemData == item && item->IsStackable() && cell.IsBuyShop == isBuyShop;
}

bool CanStackTogether(const Inventory_Item& a, const Inventory_Item& b) {
    return CanStackOnto(a, b.ItemData, b.IsBuyShop);
}

DropMerge MergeOnDrop(Inventory_Item& target, Inventory_Item& source) {
    if (!CanStackTogether(target, source)) return DropMerge::Swap;
    const int32_t max = target.ItemData->StackSize();
    if (target.Quantity >= max || source.Quantity >= max) return DropMerge::Swap;
    const int64_t sum = int64_t(target.Quantity) + source.Quantity;
    // With a stack size of 60, dropping 30 onto 50 leaves 60 and 20. In the Emptied case
    // source.Quantity keeps its old value, so clearing that cell falls to the caller.
    if (sum > max) {
        target.Quantity = max;
        source.Quantity = int32_t(sum - max);
        return DropMerge::Filled;
    }
    target.Quantity = int32_t(sum);
    return DropMerge::Emptied;
}
