/*
 * Holds tables that turn enum names written as text into enum values, and turns item types back
 * into text. Each table is built on the first call of its function and shared by reference
 * afterwards, so other static initializers can use it whatever their order. The tables are kept by
 * hand: a new enumerator cannot be found by name until it is added here.
 */
#include "ItemEnumNames.hpp"

namespace itemnames {

// The map is const, so look names up with find or at; operator[] would not compile.
const std::map<std::string, ItemQuality>& Qualities() {
    static const std::map<std::string, ItemQuality> names{
        {"General", ItemQuality::General},
        {"Refine", ItemQuality::Refine},
        {"Rare", ItemQuality::Rare},
        {"Legendary", ItemQuality::Legendary},
    };
    return names;
}

// Lookup is case-sensitive, and "key" is lower case like its enumerator, so "Key" is not found. Of
// reads this same table, so an added entry serves both directions.
const std::map<std::string, Inventory_ItemType>& ItemTypes() {
    static const std::map<std::string, Inventory_ItemType> names{
        {"Common", Inventory_ItemType::Common},     {"Weapon", Inventory_ItemType::Weapon},
        {"Medicine", Inventory_ItemType::Medicine}, {"Ammo", Inventory_ItemType::Ammo},
        {"key", Inventory_ItemType::key},           {"Helmet", Inventory_ItemType::Helmet},
        {"Armour", Inventory_ItemType::Armour},     {"Backpack", Inventory_ItemType::Backpack},
        {"Head", Inventory_ItemType::Head},         {"Costume", Inventory_ItemType::Costume},
    };
    return names;
}

// "Equipment_Backpack" is the slot a backpack is worn in, while "Backpack" is the container;
// InventoryManager::ListOf sends them to different lists. "Backpack" is also an item type name, so
// the two tables cannot be merged under plain names.
const std::map<std::string, Inventory_SlotType>& SlotTypes() {
    static const std::map<std::string, Inventory_SlotType> names{
        {"Equipment_Weapon", Inventory_SlotType::Equipment_Weapon},
        {"Equipment_Medicine", Inventory_SlotType::Equipment_Medicine},
        {"Equipment_Helmet", Inventory_SlotType::Equipment_Helmet},
        {"Equipment_Armour", Inventory_SlotType::Equipment_Armour},
        {"Equipment_Backpack", Inventory_SlotType::Equipment_Backpack},
        {"Equipment_Head", Inventory_SlotType::Equipment_Head},
        {"Equipment_Costume", Inventory_SlotType::Equipment_Costume},
        {"Backpack", Inventory_SlotType::Backpack},
        {"SafeBox", Inventory_SlotType::SafeBox},
        {"Cwarehouse", Inventory_SlotType::Cwarehouse},
        {"Trophy", Inventory_SlotType::Trophy},
    };
    return names;
}

// Returned by reference to a static, so callers may keep the reference for the rest of the run.
const std::map<std::string, EnemyTier>& EnemyTiers() {
    static const std::map<std::string, EnemyTier> names{
        {"Regular", EnemyTier::Regular},
        {"Elite", EnemyTier::Elite},
        {"Boss", EnemyTier::Boss},
    };
    return names;
}

// Scans the table by value, which is short enough not to need a reverse map. A value without an
// entry comes back as its number, so 42 would give "42" and the result is never empty.
std::string Of(Inventory_ItemType type) {
    for (const auto& [name, value] : ItemTypes())
        if (value == type) return name;
    return std::to_string(int(type));
}

}  // namespace itemnames
