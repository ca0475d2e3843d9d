#pragma once
// The three classifications of items and cells. Values are stored in definitions and compared in code,
// so they never change.
#include <cstdint>
#include <string>

enum class ItemQuality : int32_t {
    General = 0,
    Refine = 1,
    Rare = 2,
    Legendary = 3,
};

enum class Inventory_ItemType : int32_t {
    Common = 0,
    Weapon = 1,
    Medicine = 2,
    Ammo = 3,
    key = 4,
    Helmet = 5,
    Armour = 6,
    Backpack = 7,
    Head = 8,
    Costume = 9,
};

// As an item's `_SlotType`: where it equips. As a cell's place: which list the cell belongs to.
enum class Inventory_SlotType : int32_t {
    Equipment_Weapon = 0,
    Equipment_Medicine = 1,
    Equipment_Helmet = 2,
    Equipment_Armour = 3,
    Equipment_Backpack = 4,
    Equipment_Head = 5,
    Equipment_Costume = 6,
    Backpack = 7,
    SafeBox = 8,
    Cwarehouse = 9,
    Trophy = 10,
};

// "普通", "精制", "稀有", "传说"; any other value reads as "普通".
std::string QualityName(ItemQuality quality);
// The kind label of the item panel: "物品", "武器", … ; empty for a value outside the table.
std::string ItemTypeLabel(Inventory_ItemType type);
// Weapons, helmets and armour wear out; every other kind ignores `Health`.
bool HasDurability(Inventory_ItemType type);
