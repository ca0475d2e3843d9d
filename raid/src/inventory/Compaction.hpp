#pragma once
// Compaction of a container: merge stacks of the same item, sort, and lay the result out over a given
// number of cells. Shared by the re-packs, the warehouse sort and the backpack-swap capacity tests.
#include <vector>

#include "raid/inventory/Inventory_Item.hpp"

namespace compaction {

enum class Order {
    Backpack,  // quality high to low, then kind, title, quantity high to low
    Storage,   // kind, then title, quantity high to low (safe box and warehouse)
};

// Copies of the non-empty cells in order, each stack merged into the last entry of the same item and
// the same bought mark, up to its stack size.
std::vector<Inventory_Item> Merge(const InventoryList& cells);
void Sort(std::vector<Inventory_Item>& entries, Order order);
// Exactly `cells` fresh cells holding the entries in order. Entries that do not fit are dropped with a
// log line naming them; the callers test capacity first.
InventoryList Layout(const std::vector<Inventory_Item>& entries, int cells, const char* what);

}  // namespace compaction
