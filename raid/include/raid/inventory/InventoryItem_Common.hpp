#pragma once
// Plain valuables: loot that is only worth its coins.
#include "raid/inventory/InventoryItem.hpp"

class InventoryItem_Common : public InventoryItem {
public:
    InventoryItem_Common() : InventoryItem(Inventory_ItemType::Common) {}
};
