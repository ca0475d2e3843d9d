#pragma once
// An older slot model of the carried gear. Nothing creates or reads these any more; they stay declared
// so that scenes and data that still name them keep their shape.
#include <cstdint>
#include <vector>

#include "engine/core/Component.hpp"
#include "raid/inventory/Inventory_Item.hpp"

class Inventory_Slot {
public:
    virtual ~Inventory_Slot() = default;
    Inventory_ItemType SlotType = Inventory_ItemType::Common;
    Inventory_Item Item;
};

class Inventory_WeaponSlot : public Inventory_Slot {
public:
    int32_t CurrentAmmo = 0;
};

class Inventory_ArmourSlot : public Inventory_Slot {
public:
    int32_t CurrentArmour = 0;
};

class Inventory_OddSlot {
public:
    Inventory_ItemType SlotType = Inventory_ItemType::Common;
    const InventoryItem* ItemData = nullptr;
};

class CombatBackpack : public engine::Component {
public:
    std::vector<Inventory_WeaponSlot> WeaponSlots;
    std::vector<Inventory_ArmourSlot> ArmourSlots;
    std::vector<Inventory_Slot> MedicineSlots;
    std::vector<Inventory_Slot> BackpackItemSlots;
    std::vector<Inventory_Slot> SafeBoxSlots;
    Inventory_OddSlot Backpack;
    Inventory_OddSlot Hand;
    Inventory_OddSlot Costume;
};
