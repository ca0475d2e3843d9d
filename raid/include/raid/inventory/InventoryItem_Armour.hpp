#pragma once
// Body armour: absorbs `LoseDamage` percent of a hit and wears as it does.
#include "raid/inventory/InventoryItem.hpp"

class InventoryItem_Armour : public InventoryItem {
public:
    InventoryItem_Armour() : InventoryItem(Inventory_ItemType::Armour) {}

    int32_t MaxHealth = 0;   // full durability
    int32_t LoseDamage = 0;  // damage reduction in percent

    std::string GetDes() const override;
    std::string GetShopDes() const override;
    int32_t MaxDurability() const override { return MaxHealth; }
    void Read(engine::AssetReader& reader) override;
};
