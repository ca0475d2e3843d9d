// Helmets and armour read and describe themselves the same way.
#include "ItemTexts.hpp"
#include "engine/assets/AssetReader.hpp"
#include "raid/inventory/InventoryItem_Armour.hpp"
#include "raid/inventory/InventoryItem_Helmet.hpp"

namespace {

// A template because it needs only the two field names, which both classes have; a field added
// here must exist in both.
template <class Item>
void ReadProtection(Item& item, engine::AssetReader& reader) {
    reader.Field("MaxHealth", item.MaxHealth);
    reader.Field("LoseDamage", item.LoseDamage);
}

}  // namespace

std::string InventoryItem_Armour::GetDes() const {
    // The flag is true for the item's own description and false for the shop text, and only the
    // former gets the value line.
    return itemtext::Protection(LoseDamage, MaxHealth, true) + "\n" + ValueLine();
}
std::string InventoryItem_Armour::GetShopDes() const { return itemtext::Protection(LoseDamage, MaxHealth, false); }
void InventoryItem_Armour::Read(engine::AssetReader& reader) {
    // The shared fields come from the base; leaving this call out would lose quality, type and
    // cost.
    InventoryItem::Read(reader);
    ReadProtection(*this, reader);
}

// Kept in step with the armour version, differing only in whose fields it reads.
std::string InventoryItem_Helmet::GetDes() const {
    return itemtext::Protection(LoseDamage, MaxHealth, true) + "\n" + ValueLine();
}
std::string InventoryItem_Helmet::GetShopDes() const { return itemtext::Protection(LoseDamage, MaxHealth, false); }
void InventoryItem_Helmet::Read(engine::AssetReader& reader) {
    InventoryItem::Read(reader);
    ReadProtection(*this, reader);
}
