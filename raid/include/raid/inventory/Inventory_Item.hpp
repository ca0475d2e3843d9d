#pragma once
// One inventory cell. Cells are shared objects: the lists hold them by pointer and the screens move them
// between lists, so a moved cell keeps its durability and its found-in-raid mark. An emptied cell is
// replaced in its list by a fresh one, never cleared in place.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "raid/inventory/InventoryItem.hpp"
#include "raid/inventory/Inventory_SaveItem.hpp"

class Inventory_Item {
public:
    const InventoryItem* ItemData = nullptr;  // none: the cell is empty
    int32_t Quantity = 0;
    int32_t Health = 0;      // durability of a gun, helmet or armour
    bool IsBuyShop = false;  // bought in the shop: cannot be crafted
    bool IsGame = false;     // found in the current raid; never saved

    bool IsEmpty() const { return ItemData == nullptr; }

    Inventory_SaveItem GetSaveItem() const;
    // Takes the definition titled `ItemName` from the item data library with the record's numbers; an
    // unknown or empty title leaves the cell empty. `IsGame` is left as it is.
    void SetItem(const Inventory_SaveItem& record);
    // The definition's description with every "#" replaced by this cell's `Health`.
    std::string GetDes() const;
    // The value of this (non-empty) cell in camp coins.
    int32_t GetCost() const;
};

using InventoryCell = std::shared_ptr<Inventory_Item>;
using InventoryList = std::vector<InventoryCell>;

inline InventoryCell NewCell() { return std::make_shared<Inventory_Item>(); }
