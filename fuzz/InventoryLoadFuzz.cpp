// The inventory's load on an untrusted key-value save file: whatever the file holds, the loaded
// inventory keeps its shape (three, three and two equipment slots, no missing cells), every stack holds
// 1 to its stack size, durability stays within its range, coins are not negative, and what it saves
// loads back the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/assets/AssetDatabase.hpp"
#include "engine/assets/DataLibrary.hpp"
#include "engine/core/Engine.hpp"
#include "engine/storage/KeyValueSave.hpp"
#include "raid/inventory/InventoryItem_Ammo.hpp"
#include "raid/inventory/InventoryItem_Backpack.hpp"
#include "raid/inventory/InventoryItem_Common.hpp"
#include "raid/inventory/InventoryItem_Weapon.hpp"
#include "raid/inventory/InventoryManager.hpp"

namespace {

// Builds one item asset and files it twice: the asset database takes ownership, the library gets a
// plain pointer. The typed pointer is returned so that the caller can set fields only that type
// has.
template <class T>
T* Define(engine::DataLibrary& library, const char* title, int stack) {
    auto item = std::make_unique<T>();
    item->SetIdentity("item", title);
    item->SetTitle(title);
    item->_ItemType = item->kind();
    item->OverlayQuantity = stack;
    item->Cost = 10;
    // Taken before the move below, which leaves the unique_ptr null.
    T* raw = item.get();
    engine::AssetDatabase::Add(std::move(item));
    library.Add(raw);
    return raw;
}

engine::DataLibrary* Setup() {
    engine::Loop::Configure(engine::LoopConfig{true, 1.0 / 60.0});
    // Static because mkdtemp writes the final name into this array and the exit handler, which
    // captures nothing, still reads it after Setup has returned.
    static char dir[] = "/tmp/holdout-inventory-fuzz-XXXXXX";
    if (!mkdtemp(dir)) std::abort();
    std::atexit([] {
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    });
    engine::Application::SetPersistentDataPath(dir);
    auto library = std::make_unique<engine::DataLibrary>();
    library->SetIdentity("DataLibrary", "MainData");
    engine::DataLibrary* raw = library.get();
    engine::AssetDatabase::Add(std::move(library));
    Define<InventoryItem_Weapon>(*raw, "冲锋枪", 1)->MaxHealth = 100;
    Define<InventoryItem_Ammo>(*raw, "9mm手枪弹", 300);
    Define<InventoryItem_Common>(*raw, "金条", 10);
    Define<InventoryItem_Backpack>(*raw, "登山背包", 1)->Capacity = 8;
    return raw;
}

// Traps on the first broken rule, which the fuzzer reports as a crash. It runs after the first
// load and again after the save and reload.
void Check(const InventoryManager& inventory) {
    if (inventory.Cost < 0) __builtin_trap();
    if (inventory.CostumeItems.size() != 3 || inventory.WeaponItems.size() != 3 || inventory.ArmorItems.size() != 2)
        __builtin_trap();
    for (const InventoryList* list : {&inventory.CostumeItems, &inventory.WeaponItems, &inventory.ArmorItems,
                                      &inventory.BackpackItems, &inventory.SafeBoxItems, &inventory.CwarehouseItems})
        for (const InventoryCell& cell : *list) {
            if (!cell) __builtin_trap();
            // Must come before ItemData is dereferenced; an empty cell has no quantity or
            // durability to check.
            if (cell->IsEmpty()) continue;
            const InventoryItem& item = *cell->ItemData;
            if (cell->Quantity < 1 || cell->Quantity > item.StackSize()) __builtin_trap();
            // Negative health is wrong for every item, but the upper bound counts only for kinds
            // with durability.
            if (cell->Health < 0 || (HasDurability(item._ItemType) && cell->Health > item.MaxDurability()))
                __builtin_trap();
        }
}

// Flattens the six lists in a fixed order, empty cells included, so two results compare cell by
// cell: an item that moved to another cell counts as a difference.
std::vector<Inventory_SaveItem> Records(const InventoryManager& inventory) {
    std::vector<Inventory_SaveItem> out;
    for (const InventoryList* list : {&inventory.CostumeItems, &inventory.WeaponItems, &inventory.ArmorItems,
                                      &inventory.BackpackItems, &inventory.SafeBoxItems, &inventory.CwarehouseItems})
        for (const InventoryCell& cell : *list) out.push_back(cell->GetSaveItem());
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Initialised on the first input only; later inputs share the same library and folder path.
    static engine::DataLibrary* library = Setup();
    // A fresh folder: copies kept of unreadable files from earlier inputs go.
    std::error_code ec;
    std::filesystem::remove_all(engine::Application::persistentDataPath(), ec);
    std::filesystem::create_directories(engine::Application::persistentDataPath(), ec);
    {
        // The inner block closes the stream, so the bytes are written out before the inventory
        // reads the file.
        std::ofstream out(engine::KeyValueSave::FilePath(), std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), std::streamsize(size));
    }
    engine::KeyValueSave::Reset();
    engine::Log::Clear();

    engine::GameObject* go;
    InventoryManager* inventory;
    {
        engine::BuildScope scope;
        go = engine::GameObject::Create("InventoryManager");
        inventory = go->AddComponent<InventoryManager>();
        inventory->MainData = library;
    }
    // No Load is called before the check below, so the component's own start-up must have read the
    // file by the end of this frame.
    engine::Loop::Frame();
    Check(*inventory);

    // The round trip is measured from what was loaded, not from the raw input, so values the load
    // corrected or dropped don't count as a difference.
    const std::vector<Inventory_SaveItem> loaded = Records(*inventory);
    inventory->Save();
    inventory->Load();
    Check(*inventory);
    if (Records(*inventory) != loaded) __builtin_trap();

    // Removes this run's inventory so that the next input starts with a new one.
    engine::DestroyImmediate(go);
    return 0;
}
