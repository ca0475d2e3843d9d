// The kinds whose texts are fixed lines: ammunition, keys and the two cosmetics.
#include "ItemTexts.hpp"
#include "engine/assets/AssetReader.hpp"
#include "raid/inventory/InventoryItem_Ammo.hpp"
#include "raid/inventory/InventoryItem_Costume.hpp"
#include "raid/inventory/InventoryItem_Head.hpp"
#include "raid/inventory/InventoryItem_key.hpp"

// Only the shop line is specific to ammunition here.
std::string InventoryItem_Ammo::GetShopDes() const { return "购买武器弹药"; }

std::string InventoryItem_key::GetDes() const { return "开启对应的房屋\n" + ValueLine(); }
// Ends with a line break although no value line follows, unlike the description above.
std::string InventoryItem_key::GetShopDes() const { return "开启对应的房屋\n"; }

// Both cosmetics take their shop text from the same helper, which gets the whole item rather than
// single fields.
std::string InventoryItem_Head::GetShopDes() const { return itemtext::DropPlace(*this); }
void InventoryItem_Head::Read(engine::AssetReader& reader) {
    // The shared fields are read first, then the one this kind adds.
    InventoryItem::Read(reader);
    reader.Field("HandPrefab", HandPrefab);
}

std::string InventoryItem_Costume::GetShopDes() const { return itemtext::DropPlace(*this); }
void InventoryItem_Costume::Read(engine::AssetReader& reader) {
    // As with the head item, the base call brings in the shared fields that the shop text may draw
    // on.
    InventoryItem::Read(reader);
    reader.Field("HideHand", HideHand);
    reader.Field("HideBackpack", HideBackpack);
    reader.Field("CostumePrefab", CostumePrefab);
    reader.Field("DefaultHandPrefab", DefaultHandPrefab);
}
