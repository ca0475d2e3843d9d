/*
 * Backpack definition: its texts are built from the two capacities, and its fields are read after
 * the shared ones.
 */
#include "raid/inventory/InventoryItem_Backpack.hpp"

#include "ItemTexts.hpp"
#include "engine/assets/AssetReader.hpp"

// Reuses the shop text and adds the value, so a change to the capacity lines shows in both places.
std::string InventoryItem_Backpack::GetDes() const { return GetShopDes() + "\n" + ValueLine(); }

std::string InventoryItem_Backpack::GetShopDes() const {
    return "背包：+" + itemtext::Int(Capacity) + "格\n" + "安全箱：" + itemtext::Int(SafeBoxCapacity) + "格";
}

void InventoryItem_Backpack::Read(engine::AssetReader& reader) {
    InventoryItem::Read(reader);
    reader.Field("Capacity", Capacity);
    reader.Field("SafeBoxCapacity", SafeBoxCapacity);
    reader.Field("BackpackPrefab", BackpackPrefab);
    reader.Field("Main_BackpackPrefab", Main_BackpackPrefab);
}
