// Loading and saving the inventory. The save file is outside input: every record is checked here and
// anything out of shape is repaired with a log line, so the rest of the inventory can trust its cells.
#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Log.hpp"
#include "engine/core/Loop.hpp"
#include "engine/storage/Files.hpp"
#include "engine/storage/KeyValueSave.hpp"
#include "raid/inventory/InventoryManager.hpp"

namespace {

void Repaired(const std::string& where, const std::string& what) {
    engine::Log::Warning("[Inventory] Save file " + where + ": " + what);
}

// A stored number as a 32-bit integer; anything else reads as 0. The store already refuses a list that
// holds a number beyond 32 bits; the clamp keeps a change there from turning into a wrap-around here.
int32_t IntField(const nlohmann::json& record, const char* field, const std::string& where) {
    auto it = record.find(field);
    if (it == record.end()) return 0;
    if (!it->is_number_integer()) {
        Repaired(where + "." + field, "not an integer, read as 0");
        return 0;
    }
    if (it->is_number_unsigned()) return int32_t(std::min<uint64_t>(it->get<uint64_t>(), INT32_MAX));
    return int32_t(std::clamp<int64_t>(it->get<int64_t>(), INT32_MIN, INT32_MAX));
}

Inventory_SaveItem ReadRecord(const nlohmann::json& record, const std::string& where) {
    Inventory_SaveItem r;
    if (auto it = record.find("ItemName"); it != record.end()) {
        if (it->is_string())
            r.ItemName = it->get<std::string>();
        else
            Repaired(where + ".ItemName", "not a text, read as an empty cell");
    }
    r.Quantity = IntField(record, "Quantity", where);
    r.Health = IntField(record, "Health", where);
    if (auto it = record.find("IsBuyShop"); it != record.end()) {
        if (it->is_boolean())
            r.IsBuyShop = it->get<bool>();
        else
            Repaired(where + ".IsBuyShop", "not a boolean, read as false");
    }
    return r;
}

InventoryCell LoadCell(const nlohmann::json& record, const std::string& where) {
    InventoryCell cell = NewCell();
    if (!record.is_object()) {
        Repaired(where, "not a record, loaded as an empty cell");
        return cell;
    }
    const Inventory_SaveItem r = ReadRecord(record, where);
    cell->SetItem(r);
    if (cell->IsEmpty()) {
        if (!r.ItemName.empty()) Repaired(where, "no item is titled \"" + r.ItemName + "\", loaded as an empty cell");
        return cell;
    }
    const InventoryItem& item = *cell->ItemData;
    if (cell->Quantity < 1) {
        Repaired(where, std::to_string(cell->Quantity) + " x " + item.title() + ", loaded as an empty cell");
        return NewCell();
    }
    if (cell->Quantity > item.StackSize()) {
        Repaired(where, std::to_string(cell->Quantity) + " x " + item.title() + " is more than one stack, kept " +
                            std::to_string(item.StackSize()));
        cell->Quantity = item.StackSize();
    }
    const int32_t maxHealth =
        HasDurability(item._ItemType) ? std::max(item.MaxDurability(), 0) : std::numeric_limits<int32_t>::max();
    const int32_t health = std::clamp(cell->Health, 0, maxHealth);
    if (health != cell->Health) {
        Repaired(where, "health " + std::to_string(cell->Health) + " of " + item.title() + " read as " +
                            std::to_string(health));
        cell->Health = health;
    }
    return cell;
}

using engine::KeyValueSave;

// The records under `key` as they are, each checked by LoadCell; none when the key is absent or holds
// something else (the store logs that).
std::optional<std::vector<nlohmann::json>> RawRecords(const char* key) {
    if (!KeyValueSave::HasKey(key)) return std::nullopt;
    // A discarded value never comes out of a parsed file, so it marks "not a list".
    const std::vector<nlohmann::json> notAList{nlohmann::json(nlohmann::json::value_t::discarded)};
    std::vector<nlohmann::json> records = KeyValueSave::Load(key, notAList);
    if (records.size() == 1 && records[0].is_discarded()) {
        engine::Log::Error("[Inventory] Save file " + std::string(key) +
                           ": not a list of records the store can read; the list starts from its default");
        return std::nullopt;
    }
    return records;
}

// The text of the file last kept, so that loading the same file again (every scene loads) keeps no
// second copy.
std::string& LastKept() {
    static std::string text = [] {
        engine::Loop::AddResetHook([] { LastKept().clear(); });
        return std::string();
    }();
    return text;
}

// The next save writes the defaults over a value that could not be read, so the file as it stands is
// copied aside first, for the player's items in it to be recovered by hand.
void KeepUnreadableFile(bool& kept) {
    if (kept) return;
    kept = true;
    const std::string path = KeyValueSave::FilePath();
    engine::Files::ReadResult file = engine::Files::Read(path, KeyValueSave::MaxFileBytes);
    if (file.status != engine::Files::ReadStatus::Ok || file.bytes == LastKept()) return;
    const std::string copy = path + ".before-repair";
    if (!engine::Files::WriteAtomic(copy, file.bytes)) return;
    const std::string aside = engine::Files::MoveAside(copy, "inventory");
    if (aside.empty()) return;
    LastKept() = std::move(file.bytes);
    engine::Log::Error("[Inventory] Kept the save file as it was in " + aside);
}

// Refills `list` from the records under `key`; false (the list untouched) when there is no such list.
bool LoadList(const char* key, InventoryList& list, bool& keptFile) {
    std::optional<std::vector<nlohmann::json>> records = RawRecords(key);
    if (!records) {
        if (KeyValueSave::HasKey(key)) KeepUnreadableFile(keptFile);
        return false;
    }
    list.clear();
    list.reserve(records->size());
    for (size_t i = 0; i < records->size(); ++i)
        list.push_back(LoadCell((*records)[i], std::string(key) + "[" + std::to_string(i) + "]"));
    return true;
}

// Equipment lists have one cell per slot.
void FitSlots(const char* key, InventoryList& list, size_t slots) {
    for (size_t i = slots; i < list.size(); ++i)
        if (list[i] && !list[i]->IsEmpty())
            Repaired(key, "no slot " + std::to_string(i) + " for " + list[i]->ItemData->title() + ", dropped");
    if (list.size() != slots)
        Repaired(key, std::to_string(list.size()) + " cells for " + std::to_string(slots) + " slots, made " +
                          std::to_string(slots));
    list.resize(slots);
}

void FillEmpty(InventoryList& list, int cells) {
    list.clear();
    for (int i = 0; i < cells; ++i) list.push_back(NewCell());
}

std::vector<Inventory_SaveItem> Records(const InventoryList& list) {
    std::vector<Inventory_SaveItem> records;
    records.reserve(list.size());
    for (const InventoryCell& cell : list) records.push_back(cell->GetSaveItem());
    return records;
}

}  // namespace

void InventoryManager::Load() {
    bool keptFile = false;
    Cost = FirstRunCost;
    if (KeyValueSave::HasKey("Cost")) {
        // No stored coins are negative, so the lowest integer marks a value the store could not read.
        const int32_t stored = KeyValueSave::Load<int32_t>("Cost", INT32_MIN);
        if (stored == INT32_MIN) {
            KeepUnreadableFile(keptFile);
        } else if (stored < 0) {
            Repaired("Cost", std::to_string(stored) + " coins, read as 0");
            Cost = 0;
        } else {
            Cost = stored;
        }
    }

    // The equipment lists first: the worn backpack decides the other two lists' default sizes.
    LoadList("CostumeItems", CostumeItems, keptFile);
    LoadList("WeaponItems", WeaponItems, keptFile);
    LoadList("ArmorItems", ArmorItems, keptFile);
    FitSlots("CostumeItems", CostumeItems, 3);
    FitSlots("WeaponItems", WeaponItems, 3);
    FitSlots("ArmorItems", ArmorItems, 2);
    for (InventoryList* list : {&CostumeItems, &WeaponItems, &ArmorItems})
        for (InventoryCell& cell : *list)
            if (!cell) cell = NewCell();

    if (!LoadList("BackpackItems", BackpackItems, keptFile)) FillEmpty(BackpackItems, BackpackCapacity());
    if (!LoadList("SafeBoxItems", SafeBoxItems, keptFile)) FillEmpty(SafeBoxItems, SafeBoxCapacity());
    if (!LoadList("CwarehouseItems", CwarehouseItems, keptFile))
        FillEmpty(CwarehouseItems, FirstRunCwarehouseCells);
}

void InventoryManager::Save() {
    engine::Log::Info("存档");
    KeyValueSave::Batch batch;
    KeyValueSave::Save("Cost", Cost);
    KeyValueSave::Save("CostumeItems", Records(CostumeItems));
    KeyValueSave::Save("WeaponItems", Records(WeaponItems));
    KeyValueSave::Save("ArmorItems", Records(ArmorItems));
    KeyValueSave::Save("BackpackItems", Records(BackpackItems));
    KeyValueSave::Save("SafeBoxItems", Records(SafeBoxItems));
    KeyValueSave::Save("CwarehouseItems", Records(CwarehouseItems));
}
