#pragma once
// The bag screen's moves as rules over the inventory: which drops are allowed, what a drop does, where a
// double click sends an item, and how an entry is written (the gun and medicine slots' extra rules). The
// screen's cells call these with the places they show and redraw afterwards; the rules raise the
// inventory's events, toast and play the clips. Nothing here saves: a raid keeps the inventory of its
// launch on disk until it ends.
#include "raid/inventory/InventoryManager.hpp"
#include "raid/inventory/ItemTypes.hpp"

// A cell of the screen: its kind, and the entry it shows in the list of that kind.
struct BagPlace {
    Inventory_SlotType slot = Inventory_SlotType::Backpack;
    int index = 0;
    friend bool operator==(const BagPlace&, const BagPlace&) = default;
};

class BackpackMoves {
public:
    // The list a cell kind shows: the inventory's lists, and for the container kind the cells of the open
    // container (null when none is open).
    static InventoryList* ListOf(InventoryManager& inventory, Inventory_SlotType slot);
    // The list entry of a place, or null when the index lies outside its list.
    static InventoryCell* EntryOf(InventoryManager& inventory, BagPlace place);
    static bool IsEquipment(Inventory_SlotType slot);
    static bool IsStorage(Inventory_SlotType slot);  // backpack, safe box, warehouse

    // Whether the item at `from` may be dropped onto `to`.
    static bool MayDrop(InventoryManager& inventory, BagPlace from, BagPlace to);
    // Carries out a drop that MayDrop allowed: one stack of one item and bought mark merges, anything else
    // swaps. Raises OnRefreshEvent, true when a gun slot took part.
    static void Drop(InventoryManager& inventory, BagPlace from, BagPlace to);
    // The double click on a filled cell: the item goes where its kind goes, or a toast says there is no
    // room. Raises the coin event and plays the select clip whatever happened. True when something moved.
    static bool DoubleClick(InventoryManager& inventory, BagPlace at);

    // Writes `item` into the entry of `place`. A gun slot first hands the rounds loaded in it back to the
    // backpack (between the two gun slots, slot 0 swaps the two magazines instead, so rounds follow their
    // guns); the medicine slot then stops a running medicine use and has the HUD redraw its button.
    static void SetInfo(InventoryManager& inventory, BagPlace place, InventoryCell item, bool betweenGunSlots);
    // The rounds loaded in gun slot `slot` go back into the backpack as ammunition of the gun's kind: as
    // many as fit, the rest is lost. The magazine is empty afterwards. Answers the rounds put back.
    static int ReturnRounds(InventoryManager& inventory, int slot);
};
