/*
 * Turns a cell into its saved record and back, and works out its description and worth. A record
 * names its item by title, and SetItem finds that title in the library InventoryManager publishes,
 * so the library must be set before cells are loaded. A title that is not found leaves an empty
 * cell, for which GetDes gives empty text and GetCost gives 0.
 */
#include "raid/inventory/Inventory_Item.hpp"

#include "Amounts.hpp"
#include "raid/inventory/InventoryManager.hpp"

// These field names are the ones loading looks for; renaming one here alone would make existing
// and new saves read back defaults.
void to_json(nlohmann::json& out, const Inventory_SaveItem& record) {
    out = nlohmann::json{{"ItemName", record.ItemName},
                         {"Quantity", record.Quantity},
                         {"Health", record.Health},
                         {"IsBuyShop", record.IsBuyShop}};
}

// An empty cell is written with an empty title, which SetItem reads back as empty. IsGame is not
// part of the record.
Inventory_SaveItem Inventory_Item::GetSaveItem() const {
    return Inventory_SaveItem{ItemData ? ItemData->title() : std::string(), Quantity, Health, IsBuyShop};
}

void Inventory_Item::SetItem(const Inventory_SaveItem& record) {
    const engine::DataLibrary* data = InventoryManager::Data();
    const InventoryItem* item =
        data && !record.ItemName.empty() ? data->GetByTitle<InventoryItem>(record.ItemName) : nullptr;
    // All four fields are set together, so a cell without an item cannot keep an old quantity,
    // health or bought mark.
    ItemData = item;
    Quantity = item ? record.Quantity : 0;
    Health = item ? record.Health : 0;
    IsBuyShop = item ? record.IsBuyShop : false;
}

std::string Inventory_Item::GetDes() const {
    if (!ItemData) return "";
    std::string text = ItemData->GetDes();
    // Each '#' in the description becomes the current health: "Wear #/100" at health 75 reads
    // "Wear 75/100". The search resumes after the inserted digits.
    const std::string health = std::to_string(Health);
    for (size_t at = text.find('#'); at != std::string::npos; at = text.find('#', at + health.size()))
        text.replace(at, 1, health);
    return text;
}

// Worn kinds are worth their remaining share of `Cost`, taken in single precision in this order
// (Health / MaxHealth * Cost) as the game has always valued them; the others are worth `Cost` per unit.
int32_t Inventory_Item::GetCost() const {
    if (!ItemData) return 0;
    switch (ItemData->_ItemType) {
        case Inventory_ItemType::Weapon:
        case Inventory_ItemType::Helmet:
        case Inventory_ItemType::Armour: {
            const int32_t max = ItemData->MaxDurability();
            // Keeps the division below from dividing by zero.
            if (max <= 0) return 0;
            // Example: health 50 of 200 gives a share of 0.25, so an item with Cost 1000 is worth
            // 250. Reordering the arithmetic could change the rounding and so the value.
            const float share = float(Health) / float(max);
            return amounts::Truncate(share * float(ItemData->Cost));
        }
        case Inventory_ItemType::Common:
        case Inventory_ItemType::Medicine:
        case Inventory_ItemType::Ammo:
        case Inventory_ItemType::key:
        case Inventory_ItemType::Backpack:
        case Inventory_ItemType::Head:
        // Multiplied in 64 bits before clamping: 3 units at Cost 500 are worth 1500.
        case Inventory_ItemType::Costume: return amounts::Clamp(int64_t(ItemData->Cost) * Quantity);
    }
    return 0;
}
