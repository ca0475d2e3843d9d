/*
 * Gives item qualities and kinds their display labels and tells which kinds wear out.
 */
#include "raid/inventory/ItemTypes.hpp"

std::string QualityName(ItemQuality quality) {
    switch (quality) {
        case ItemQuality::Refine: return "精制";
        case ItemQuality::Rare: return "稀有";
        case ItemQuality::Legendary: return "传说";
        // A value that is none of the three qualities above reads as ordinary, never as an empty
        // label.
        default: return "普通";
    }
}

std::string ItemTypeLabel(Inventory_ItemType type) {
    switch (type) {
        case Inventory_ItemType::Common: return "物品";
        case Inventory_ItemType::Weapon: return "武器";
        case Inventory_ItemType::Medicine: return "药物";
        case Inventory_ItemType::Ammo: return "弹药";
        case Inventory_ItemType::key: return "门禁卡";
        case Inventory_ItemType::Helmet: return "头盔";
        case Inventory_ItemType::Armour: return "护甲";
        case Inventory_ItemType::Backpack: return "背包";
        case Inventory_ItemType::Head: return "头饰";
        case Inventory_ItemType::Costume: return "服饰";
    }
    // The switch has no default, so a compiler can warn about a kind without a label; a number
    // outside the listed kinds gets empty text.
    return "";
}

bool HasDurability(Inventory_ItemType type) {
    return type == Inventory_ItemType::Weapon || type == Inventory_ItemType::Helmet ||
           type == Inventory_ItemType::Armour;
}
