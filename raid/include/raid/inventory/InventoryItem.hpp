#pragma once
// The definition of one item kind: a read-only data object of the item data library. The title is the
// item's identity (saves, ammunition and keys name items by title). Kinds are the InventoryItem_*
// subclasses; `_ItemType` must agree with the class and is put right, with a log line, when it does not.
#include <cstdint>
#include <string>

#include "engine/assets/DataLibrary.hpp"
#include "engine/assets/DataObject.hpp"
#include "engine/core/Math.hpp"
#include "raid/enemy/EnemyTier.hpp"
#include "raid/inventory/ItemTypes.hpp"
#include "raid/inventory/MapInfo.hpp"

class InventoryItem : public engine::DataObject {
public:
    ItemQuality Quality = ItemQuality::General;
    Inventory_ItemType _ItemType = Inventory_ItemType::Common;
    Inventory_SlotType _SlotType = Inventory_SlotType::Equipment_Weapon;
    int32_t Cost = 0;             // value in camp coins
    int32_t OverlayQuantity = 1;  // stack size; 1 never stacks
    bool IsWorkshop = true;       // may be a crafting input and result
    bool IsShop = true;           // sold in the shop (else it drops from enemies)
    int32_t BuyAmount = 1;        // units per shop purchase
    EnemyTier GetEnemyTier = EnemyTier::Regular;   // tier of the bodies that drop it
    engine::AssetRef<MapInfo> GetEnemyMap;         // where it drops; none means every map

    virtual std::string GetName() const;
    virtual std::string GetDes() const;
    virtual std::string GetShopDes() const;
    engine::Color GetQualityColor() const;
    std::string GetQuality() const;
    std::string GetEnemyTierName() const;
    std::string GetEnemyMapName() const;

    // Full durability of the kinds that wear (weapons, helmets, armour); 0 for the others.
    virtual int32_t MaxDurability() const { return 0; }
    bool IsStackable() const { return OverlayQuantity > 1; }
    int32_t StackSize() const { return OverlayQuantity > 1 ? OverlayQuantity : 1; }
    // The kind this class stands for.
    Inventory_ItemType kind() const { return kind_; }

    void Read(engine::AssetReader& reader) override;
    void OnLoaded() override;

protected:
    explicit InventoryItem(Inventory_ItemType kind) : kind_(kind) {}
    // "价值：" + the formatted `Cost` + the coin icon; the last line of most descriptions.
    std::string ValueLine() const;

private:
    Inventory_ItemType kind_;
};
