#pragma once
// The warehouse screen's moves as rules over the inventory: which drops are allowed, what a drop does,
// and where a double click sends an item. The screen's cells call these with the places they show and
// redraw afterwards; the rules raise the inventory's events, toast, play the selection clip and save.
//
// Every move that changes the inventory saves it once, after the change: through the safe-box re-pack
// when the worn backpack took part (that re-pack saves in the camp), else with one Save of its own.
// Refusals and moves that change nothing save nothing.
#include "raid/inventory/InventoryManager.hpp"
#include "raid/inventory/ItemTypes.hpp"

// A cell of the screen: its kind, and the entry it shows in the inventory list of that kind.
struct CellPlace {
    Inventory_SlotType slot = Inventory_SlotType::Backpack;
    int index = 0;
    friend bool operator==(const CellPlace&, const CellPlace&) = default;
};

struct MoveOutcome {
    bool changed = false;   // the inventory changed
    bool repacked = false;  // the backpack and safe box were re-packed: the screen rebuilds its lists
};

class WarehouseMoves {
public:
    // The inventory list a cell kind shows (weapon and medicine slots share WeaponItems, and so on); null
    // for the loot container's kind and anything unknown.
    static InventoryList* ListOf(InventoryManager& inventory, Inventory_SlotType slot);
    // The list entry of a place, or null when the index lies outside its list.
    static InventoryCell* EntryOf(InventoryManager& inventory, CellPlace place);
    static bool IsEquipment(Inventory_SlotType slot);

    // Whether the item at `from` may be dropped onto `to`. A capacity test that fails toasts by itself.
    static bool MayDrop(InventoryManager& inventory, CellPlace from, CellPlace to);
    // Carries out a drop that MayDrop allowed: stacks merge (same item and bought mark), else the two
    // entries swap. Raises OnRefreshEvent (true when the costume slot took part).
    static MoveOutcome Drop(InventoryManager& inventory, CellPlace from, CellPlace to);
    // The double click on a filled cell: the item goes where its kind naturally goes, or a toast says why
    // not. The selection clip plays once whatever happens.
    static MoveOutcome DoubleClick(InventoryManager& inventory, CellPlace at);
};
