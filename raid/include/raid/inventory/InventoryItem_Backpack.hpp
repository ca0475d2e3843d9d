#pragma once
// A backpack: the worn one sets how many backpack and safe-box cells the player has.
#include <string>

#include "raid/inventory/InventoryItem.hpp"

class InventoryItem_Backpack : public InventoryItem {
public:
    InventoryItem_Backpack() : InventoryItem(Inventory_ItemType::Backpack) {}

    int32_t Capacity = 12;        // extra backpack cells: the backpack holds Capacity + 5
    int32_t SafeBoxCapacity = 1;  // safe-box cells
    std::string BackpackPrefab;       // model worn on the back
    std::string Main_BackpackPrefab;  // model template (not read by the game)

    std::string GetDes() const override;
    std::string GetShopDes() const override;
    void Read(engine::AssetReader& reader) override;
};
