#pragma once
// When two cells may share one stack, and the drop of one stack onto another. Every merge of the game
// goes through here: adding to a container, compaction and the screens' drops.
//
// A stack carries one bought-in-shop mark for all its units, and bought items cannot be crafted. So a
// merge never joins units whose marks differ: the mark would spread to units that were not bought, or
// leave units that were. Such cells stay apart (a drop swaps them instead).
#include "raid/inventory/Inventory_Item.hpp"

// Same stackable definition and the same bought mark. Empty cells never stack.
bool CanStackTogether(const Inventory_Item& a, const Inventory_Item& b);
// Whether units of `item` with the mark `isBuyShop` may be added onto `cell`'s stack (room aside).
bool CanStackOnto(const Inventory_Item& cell, const InventoryItem* item, bool isBuyShop);

enum class DropMerge {
    Swap,     // not one stack, or either side already full: the caller swaps the two cells
    Filled,   // the target is now a full stack; the source keeps the rest
    Emptied,  // the target took every unit: the caller replaces the source by a fresh empty cell
};

// Dropping the stack `source` onto `target`. Changes the quantities unless it answers Swap.
DropMerge MergeOnDrop(Inventory_Item& target, Inventory_Item& source);
