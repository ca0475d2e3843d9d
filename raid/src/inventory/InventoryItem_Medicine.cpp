/*
 * Medicine definition: shows the health gained and the time of use, and reads those fields after
 * the shared ones.
 */
#include "raid/inventory/InventoryItem_Medicine.hpp"

#include "ItemTexts.hpp"
#include "engine/assets/AssetReader.hpp"

// The shop text with the value line below it.
std::string InventoryItem_Medicine::GetDes() const { return GetShopDes() + "\n" + ValueLine(); }

std::string InventoryItem_Medicine::GetShopDes() const {
    return "生命值：+" + itemtext::Int(AddHealth) + "\n" + "使用时间：" + itemtext::Float(AddTime) + "s";
}

void InventoryItem_Medicine::Read(engine::AssetReader& reader) {
    InventoryItem::Read(reader);
    reader.Field("AddHealth", AddHealth);
    reader.Field("AddTime", AddTime);
    reader.Field("AddSound", AddSound);
}
