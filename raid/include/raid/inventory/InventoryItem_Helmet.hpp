#pragma once
// A helmet: protection and durability as armour, worn in the helmet slot.
#include "raid/inventory/InventoryItem.hpp"

class InventoryItem_Helmet : public InventoryItem {
public:
    InventoryItem_Helmet() : InventoryItem(Inventory_ItemType::Helmet) {}

    int32_t MaxHealth = 0;   // full durability
    int32_t LoseDamage = 0;  // damage reduction in percent

    std::string GetDes() const override;
    std::string GetShopDes() const override;
    int32_t MaxDurability() const override { return MaxHealth; }
    void Read(engine::AssetReader& reader) override;
};
