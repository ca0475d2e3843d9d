// Re-packing containers into their capacities and the capacity tests of a backpack swap.
#include "Compaction.hpp"
#include "Feedback.hpp"
#include "raid/inventory/InventoryManager.hpp"

// Works on merged copies and then replaces the whole list, so pointers to the old cells must not
// be kept across this call.
void InventoryManager::Repack(InventoryList& list, int cells, bool backpackOrder, const char* what) {
    std::vector<Inventory_Item> entries = compaction::Merge(list);
    compaction::Sort(entries, backpackOrder ? compaction::Order::Backpack : compaction::Order::Storage);
    list = compaction::Layout(entries, cells, what);
}

// The capacity comes from the backpack worn at this moment, so a swap has to be in CostumeItems
// before this is called.
void InventoryManager::RefreshBackpackCapacity() { Repack(BackpackItems, BackpackCapacity(), true, "backpack"); }

void InventoryManager::RefreshSafeBoxCapacity() {
    Repack(SafeBoxItems, SafeBoxCapacity(), false, "safe box");
    // During a raid the new layout stays in memory; outside one it is saved at once.
    if (!IsGame) Save();
}

void InventoryManager::SortCwarehouse() {
    // Passes the current cell count, so sorting keeps the warehouse at its size.
    Repack(CwarehouseItems, int(CwarehouseItems.size()), false, "warehouse");
    Save();
}

// Appends `index` empty cells at the end, so existing cells keep their positions. Zero or less
// adds none, yet still raises the event and saves.
void InventoryManager::AddCwarehouseItem(int index) {
    for (int i = 0; i < index; ++i) CwarehouseItems.push_back(NewCell());
    OnRefreshCwarehouseEvent.Invoke();
    Save();
}

// The backpack is tested before the safe box; each refusal is a toast with the error sound.
bool InventoryManager::CapacityFits(int64_t backpackCells, int64_t safeBoxCells) {
    // Counts entries after Merge, the step Repack also starts with, so the test and the later
    // re-pack work from the same entries.
    if (int64_t(compaction::Merge(BackpackItems).size()) > backpackCells) {
        feedback::ShowMessage("背包过满，无法操作！");
        feedback::PlaySound("错误");
        return false;
    }
    if (int64_t(compaction::Merge(SafeBoxItems).size()) > safeBoxCells) {
        feedback::ShowMessage("安全箱过满，无法操作！");
        feedback::PlaySound("错误");
        return false;
    }
    return true;
}

// The old backpack needs one cell where it goes.
bool InventoryManager::CanSetBackpackToBackpackCapacity(int NewBackpackCapacity, int NewSafeBoxCapacity) {
    // With a new capacity of 20 the merged backpack may fill at most 19 cells. Widening first
    // keeps the subtraction from overflowing.
    return CapacityFits(int64_t(NewBackpackCapacity) - 1, NewSafeBoxCapacity);
}

// Here the old backpack goes into the safe box, so the spare cell is taken from that side.
bool InventoryManager::CanSetBackpackToSafeBoxCapacity(int NewBackpackCapacity, int NewSafeBoxCapacity) {
    return CapacityFits(NewBackpackCapacity, int64_t(NewSafeBoxCapacity) - 1);
}

// The old backpack lands in neither container, so both capacities count in full.
bool InventoryManager::CanSetBackpackToCwarehouseCapacity(int NewBackpackCapacity, int NewSafeBoxCapacity) {
    return CapacityFits(NewBackpackCapacity, NewSafeBoxCapacity);
}
