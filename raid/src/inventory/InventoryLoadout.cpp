/*
 * Holds a starting set of costume, weapon and armour slots. Read turns the asset's lists into
 * entries, and ApplyTo later builds fresh cells from them, once the item references can be
 * resolved.
 */
#include "raid/inventory/InventoryLoadout.hpp"

#include "engine/assets/AssetReader.hpp"
#include "raid/inventory/InventoryManager.hpp"

namespace {

void ReadSlots(engine::AssetReader& reader, const char* key, std::vector<InventoryLoadout::Entry>& out) {
    // A missing list leaves the entries as they are and is not an error.
    if (!reader.Has(key)) return;
    const nlohmann::json& list = reader.json().at(key);
    if (!list.is_array()) {
        reader.Error(key, "expected a list of slots");
        return;
    }
    // Sized once: the references below are resolved into these entries when loading finishes.
    out.assign(list.size(), {});
    for (size_t i = 0; i < list.size(); ++i) {
        // A null slot keeps its default entry, so the slots after it hold their positions.
        if (list[i].is_null()) continue;
        const std::string path = reader.path() + "." + key + "[" + std::to_string(i) + "]";
        if (!list[i].is_object()) {
            reader.Error(std::string(key) + "[" + std::to_string(i) + "]", "expected a slot object or null");
            continue;
        }
        engine::AssetReader slot(list[i], reader.file(), path);
        InventoryLoadout::Entry& e = out[i];
        slot.Ref("item", e.item);
        slot.Field("Quantity", e.Quantity);
        // Read through a local so that an absent Health stays unset, which differs from a written
        // 0.
        int32_t health = 0;
        if (slot.Field("Health", health)) e.Health = health;
        slot.Field("IsBuyShop", e.IsBuyShop);
    }
}

// Makes one cell for each entry, leaving it empty where no item is set, so slot numbers match the
// asset. An unset Health becomes the item's maximum: with a maximum of 80, no Health gives 80 and
// a written 0 gives 0.
InventoryList Cells(const std::vector<InventoryLoadout::Entry>& entries) {
    InventoryList cells;
    for (const InventoryLoadout::Entry& e : entries) {
        InventoryCell cell = NewCell();
        if (const InventoryItem* item = e.item.get()) {
            cell->ItemData = item;
            cell->Quantity = e.Quantity;
            cell->Health = e.Health.value_or(item->MaxDurability());
            cell->IsBuyShop = e.IsBuyShop;
        }
        cells.push_back(std::move(cell));
    }
    return cells;
}

}  // namespace

void InventoryLoadout::Read(engine::AssetReader& reader) {
    ReadSlots(reader, "CostumeItems", CostumeItems);
    ReadSlots(reader, "WeaponItems", WeaponItems);
    ReadSlots(reader, "ArmorItems", ArmorItems);
}

void InventoryLoadout::ApplyTo(InventoryManager& inventory) const {
    // The three lists are replaced whole, so whatever they held before is gone. New cells are made
    // on each call, and changes to them do not reach the loadout.
    inventory.CostumeItems = Cells(CostumeItems);
    inventory.WeaponItems = Cells(WeaponItems);
    inventory.ArmorItems = Cells(ArmorItems);
}
