#pragma once
// A head cosmetic for the character model.
#include <string>

#include "raid/inventory/InventoryItem.hpp"

class InventoryItem_Head : public InventoryItem {
public:
    InventoryItem_Head() : InventoryItem(Inventory_ItemType::Head) {}

    std::string HandPrefab;  // head model

    // Empty for shop goods; otherwise where and from whom it drops.
    std::string GetShopDes() const override;
    void Read(engine::AssetReader& reader) override;
};
