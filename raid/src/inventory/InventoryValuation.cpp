// What the inventory is worth, the wear of an evacuation and the loss of a failed raid.
#include <algorithm>
#include <initializer_list>

#include "Amounts.hpp"
#include "engine/storage/KeyValueSave.hpp"
#include "raid/inventory/InventoryManager.hpp"

namespace {

constexpr const char* kScoreItem = "非洲之星";

// Reads ItemData unchecked, so it must be given a non-empty cell; Total skips empty ones before
// asking.
bool IsAmmo(const Inventory_Item& cell) { return cell.ItemData->_ItemType == Inventory_ItemType::Ammo; }

// Sum of `measure` over the non-empty cells of `lists` that `counts`, in 64 bits.
template <class Counts, class Measure>
int64_t Total(std::initializer_list<const InventoryList*> lists, Counts counts, Measure measure) {
    int64_t sum = 0;
    for (const InventoryList* list : lists)
        for (const InventoryCell& cell : *list)
            if (!cell->IsEmpty() && counts(*cell)) sum += measure(*cell);
    return sum;
}

// Clamps once, after the whole 64-bit total is known, so no partial sum can wrap around.
template <class Counts, class Measure>
int32_t Sum(std::initializer_list<const InventoryList*> lists, Counts counts, Measure measure) {
    return amounts::Clamp(Total(lists, counts, measure));
}

int64_t Value(const Inventory_Item& cell) { return cell.GetCost(); }

// The raid's difficulty as stored at launch; out-of-range values wear as difficulty 0.
int RaidDifficulty() { return engine::KeyValueSave::Load<int32_t>("DifficultyIndex", 0); }

// Subtracts in 64 bits, then limits the result: 12 health less 20 points gives 0. Health still
// above MaxHealthAfterWear after the subtraction is cut down to it.
void Wear(Inventory_Item& cell, int points) {
    cell.Health = int32_t(std::clamp<int64_t>(int64_t(cell.Health) - points, 0, InventoryManager::MaxHealthAfterWear));
}

}  // namespace

// Counts cells marked IsGame in all carried and worn lists; the warehouse is left out.
int32_t InventoryManager::GetTrophyCost() const {
    return Sum({&CostumeItems, &WeaponItems, &ArmorItems, &BackpackItems, &SafeBoxItems},
               [](const Inventory_Item& c) { return c.IsGame; }, Value);
}

// Leaves out ammunition but ignores the IsGame mark. Start adds this to GameStartCost once the
// lists are loaded.
int32_t InventoryManager::GetGameCost() const {
    return Sum({&WeaponItems, &BackpackItems, &SafeBoxItems}, [](const Inventory_Item& c) { return !IsAmmo(c); },
               Value);
}

// Counts the same mark as GetTrophyCost, but without the costume and armour lists; ammunition is
// included.
int32_t InventoryManager::GetOnGameCost() const {
    return Sum({&WeaponItems, &BackpackItems, &SafeBoxItems}, [](const Inventory_Item& c) { return c.IsGame; },
               Value);
}

// Measures 1 per matching cell, so the result is a number of cells and not of units.
int32_t InventoryManager::Search非洲之星() const {
    return Sum({&BackpackItems, &SafeBoxItems},
               [](const Inventory_Item& c) { return c.IsGame && c.ItemData->title() == kScoreItem; },
               [](const Inventory_Item&) { return int64_t(1); });
}

// Takes the unclamped Total so that coins and items are clamped together, once. Worn costume,
// weapon and armour cells are not part of it.
int32_t InventoryManager::GetAllCost() const {
    const int64_t items =
        Total({&BackpackItems, &SafeBoxItems, &CwarehouseItems}, [](const Inventory_Item&) { return true; }, Value);
    return amounts::Clamp(int64_t(Cost) + items);
}

void InventoryManager::SetWeaponAbrasion() {
    const int d = RaidDifficulty();
    // Difficulty 1 costs 15 points and 2 costs 20; any other value costs 10.
    const int points = d == 1 ? 15 : d == 2 ? 20 : 10;
    // Equipped cells wear whatever their IsGame mark; the mark spares only weapons in the bags.
    for (InventoryCell& cell : WeaponItems)
        if (!cell->IsEmpty()) Wear(*cell, points);
    // Guns looted in this raid and still in the bags come home as found.
    for (InventoryList* list : {&BackpackItems, &SafeBoxItems})
        for (InventoryCell& cell : *list)
            if (!cell->IsEmpty() && cell->ItemData->_ItemType == Inventory_ItemType::Weapon && !cell->IsGame)
                Wear(*cell, points);
}

// The costume and safe box lists are kept. Cells are replaced one by one, so each cleared list
// keeps its length, which slot indexes and capacities rely on.
void InventoryManager::ClearGetInGameItem() {
    for (InventoryList* list : {&WeaponItems, &ArmorItems, &BackpackItems})
        for (InventoryCell& cell : *list) cell = NewCell();
}
