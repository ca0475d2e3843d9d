#pragma once
// The equipment a scene's inventory starts with before anything is saved (the first-run loadout): one
// entry per slot of the worn, weapon and armour lists; a null entry is an empty slot.
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/assets/Asset.hpp"
#include "raid/inventory/InventoryItem.hpp"

class InventoryManager;

class InventoryLoadout : public engine::Asset {
public:
    struct Entry {
        engine::AssetRef<InventoryItem> item;  // none: an empty slot
        int32_t Quantity = 1;
        std::optional<int32_t> Health;  // worn kinds default to full durability
        bool IsBuyShop = false;
    };
    std::vector<Entry> CostumeItems;  // head, costume, backpack
    std::vector<Entry> WeaponItems;   // first gun, second gun, medicine
    std::vector<Entry> ArmorItems;    // helmet, armour

    void Read(engine::AssetReader& reader) override;
    // Gives `inventory` fresh cells for its three equipment lists, as the scene's editor lists.
    void ApplyTo(InventoryManager& inventory) const;
};
