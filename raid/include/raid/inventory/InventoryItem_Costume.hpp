#pragma once
// A body costume for the character model.
#include <string>

#include "raid/inventory/InventoryItem.hpp"

class InventoryItem_Costume : public InventoryItem {
public:
    InventoryItem_Costume() : InventoryItem(Inventory_ItemType::Costume) {}

    bool HideHand = false;       // no head model is shown with this costume
    bool HideBackpack = false;   // no backpack model is shown
    std::string CostumePrefab;      // body model
    std::string DefaultHandPrefab;  // head model when no head item is worn

    // Empty for shop goods; otherwise where and from whom it drops.
    std::string GetShopDes() const override;
    void Read(engine::AssetReader& reader) override;
};
