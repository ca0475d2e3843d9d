#pragma once
// Ammunition, carried in the backpack and named by a gun's `Ammo` title.
#include "raid/inventory/InventoryItem.hpp"

class InventoryItem_Ammo : public InventoryItem {
public:
    InventoryItem_Ammo() : InventoryItem(Inventory_ItemType::Ammo) {}
    std::string GetShopDes() const override;
};
