#pragma once
// A house key: a door names it by title and uses one from the backpack.
#include "raid/inventory/InventoryItem.hpp"

class InventoryItem_key : public InventoryItem {
public:
    InventoryItem_key() : InventoryItem(Inventory_ItemType::key) {}
    std::string GetDes() const override;
    std::string GetShopDes() const override;
};
