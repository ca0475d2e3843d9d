/*
 * Common base of the item definitions: default texts for the bag and the shop, the fields shared
 * by the kinds, and the checks made after loading. Derived classes override the texts and extend
 * Read, calling this one first. OnLoaded then corrects values that the rest of the inventory could
 * not work with and logs each problem.
 */
#include "raid/inventory/InventoryItem.hpp"

#include "Feedback.hpp"
#include "ItemEnumNames.hpp"
#include "engine/assets/AssetReader.hpp"
#include "engine/assets/DataObject.hpp"
#include "engine/core/Log.hpp"
#include "raid/zarn/ZarnCore.hpp"

std::string InventoryItem::GetName() const { return title(); }

// The plain description is just the value line; kinds with more to say put their own lines above
// it.
std::string InventoryItem::GetDes() const { return ValueLine(); }

std::string InventoryItem::GetShopDes() const { return ""; }

engine::Color InventoryItem::GetQualityColor() const { return ZarnCore::GetQualityColor(Quality); }

std::string InventoryItem::GetQuality() const { return QualityName(Quality); }

std::string InventoryItem::GetEnemyTierName() const {
    switch (GetEnemyTier) {
        case EnemyTier::Regular: return "普通丧尸";
        case EnemyTier::Elite: return "精英丧尸";
        case EnemyTier::Boss: return "BOSS丧尸";
    }
    // Reached when the stored tier is none of the listed values.
    return "未知";
}

std::string InventoryItem::GetEnemyMapName() const {
    // An item without a map reference is described as found on all maps.
    return GetEnemyMap ? GetEnemyMap->title() : std::string("全部地图");
}

std::string InventoryItem::ValueLine() const {
    // The sprite tag is rich text markup, drawn as an icon after the amount.
    return "价值：" + feedback::FormatAmount(Cost) + "<sprite=0>";
}

void InventoryItem::Read(engine::AssetReader& reader) {
    DataObject::Read(reader);
    reader.Enum("Quality", Quality, itemnames::Qualities());
    reader.Enum("_ItemType", _ItemType, itemnames::ItemTypes());
    reader.Enum("_SlotType", _SlotType, itemnames::SlotTypes());
    reader.Field("Cost", Cost);
    reader.Field("OverlayQuantity", OverlayQuantity);
    reader.Field("IsWorkshop", IsWorkshop);
    reader.Field("IsShop", IsShop);
    reader.Field("BuyAmount", BuyAmount);
    reader.Enum("GetEnemyTier", GetEnemyTier, itemnames::EnemyTiers());
    reader.Ref("GetEnemyMap", GetEnemyMap);
}

// The value rules and the new-cell durability go by `_ItemType` and then read the class's fields, so a
// definition whose type disagrees with its class would be valued and worn as something it is not.
void InventoryItem::OnLoaded() {
    // Prefix for the messages below, giving the file, the item and then the field at fault.
    const std::string where = file() + ": " + name() + ".";
    // The class's own kind wins over the type read from the asset.
    if (_ItemType != kind_) {
        engine::Log::Error(where + "_ItemType: " + itemnames::Of(_ItemType) + " does not match the kind " +
                           itemnames::Of(kind_) + "; using " + itemnames::Of(kind_));
        _ItemType = kind_;
    }
    // A stack must hold at least one item, so 0 or a negative size becomes 1.
    if (OverlayQuantity < 1) {
        engine::Log::Error(where + "OverlayQuantity: " + std::to_string(OverlayQuantity) +
                           " is below 1; using 1");
        OverlayQuantity = 1;
    }
    // Only reported: the maximum is left as read. The test goes by kind_, which a wrong type in
    // the asset cannot affect.
    if (HasDurability(kind_) && MaxDurability() < 1)
        engine::Log::Error(where + "MaxHealth: " + std::to_string(MaxDurability()) +
                           " is below 1; the item is worth nothing and cannot be repaired");
}
