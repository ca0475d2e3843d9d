#pragma once
// A gun. Its numbers come from `Data` (upgrade 0 for the texts); it fires the ammunition item whose
// title is `Ammo`.
#include <string>
#include <vector>

#include "engine/assets/Asset.hpp"
#include "raid/inventory/InventoryItem.hpp"
#include "raid/weapons/WeaponData.hpp"

class InventoryItem_Weapon : public InventoryItem {
public:
    InventoryItem_Weapon() : InventoryItem(Inventory_ItemType::Weapon) {}

    int32_t MaxHealth = 0;             // full durability
    int32_t MaxCapacity = 0;           // magazine rounds
    engine::AssetRef<WeaponData> Data;
    std::string WeaponPrefab;          // model template (not read by the game)
    std::string Main_WeaponPrefab;     // gun model of the camp display character
    std::string Ammo;                  // title of the ammunition item it fires
    float ReloadAmmoTime = 1.0f;       // seconds per reload

    std::string GetName() const override;
    std::string GetDes() const override;
    std::string GetShopDes() const override;
    int32_t MaxDurability() const override { return MaxHealth; }

    // Titles of every ammunition item of the library that holds this weapon, in library order.
    std::vector<std::string> GetFilteredTypeList() const;

    void Read(engine::AssetReader& reader) override;
};
