#pragma once
// Medicine: heals `AddHealth` over `AddTime` seconds from the medicine slot.
#include <string>

#include "raid/inventory/InventoryItem.hpp"

class InventoryItem_Medicine : public InventoryItem {
public:
    InventoryItem_Medicine() : InventoryItem(Inventory_ItemType::Medicine) {}

    int32_t AddHealth = 0;  // hit points healed
    float AddTime = 1.0f;   // use time in seconds
    std::string AddSound;   // clip played on use

    std::string GetDes() const override;
    std::string GetShopDes() const override;
    void Read(engine::AssetReader& reader) override;
};
