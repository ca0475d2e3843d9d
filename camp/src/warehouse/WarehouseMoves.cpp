/*
 * Holds the rules for moving items between inventory containers, with each cell named by slot and
 * index. A drag takes two steps: MayDrop judges the pair without changing anything, then Drop
 * merges or swaps without asking again. DoubleClick picks the destination itself and tests and
 * moves in one call. A vacated entry receives a fresh empty cell, so plain moves keep list
 * lengths. A changed backpack re-packs the backpack and safe box instead, and `repacked` tells the
 * caller to redraw the lists.
 */
#include "camp/warehouse/WarehouseMoves.hpp"

#include <algorithm>
#include <utility>

#include "CampSounds.hpp"
#include "raid/inventory/CellStacking.hpp"
#include "raid/inventory/InventoryItem_Backpack.hpp"

namespace {

using Slot = Inventory_SlotType;

constexpr int Base = InventoryManager::BackpackBaseCells;

bool IsStorage(Slot s) { return s == Slot::Backpack || s == Slot::SafeBox || s == Slot::Cwarehouse; }

// Gives null for a place outside its list. MayDrop also reads null as an empty cell, so it checks
// separately that the place exists.
const InventoryItem* ItemAt(InventoryManager& inventory, CellPlace place) {
    InventoryCell* entry = WarehouseMoves::EntryOf(inventory, place);
    return entry && *entry ? (*entry)->ItemData : nullptr;
}

// False when either item is missing: two empty cells are not of the same kind, and callers treat
// an empty target themselves.
bool SameSlotKind(const InventoryItem* a, const InventoryItem* b) { return a && b && a->_SlotType == b->_SlotType; }

// A null item is fine, as dynamic_cast passes null through.
const InventoryItem_Backpack* AsBackpack(const InventoryItem* item) {
    return dynamic_cast<const InventoryItem_Backpack*>(item);
}

// The capacity test of a backpack swap whose old backpack goes into the container `storage`.
bool BackpackFits(InventoryManager& inventory, Slot storage, int backpackCells, int safeBoxCells) {
    switch (storage) {
        case Slot::Backpack: return inventory.CanSetBackpackToBackpackCapacity(backpackCells, safeBoxCells);
        case Slot::SafeBox: return inventory.CanSetBackpackToSafeBoxCapacity(backpackCells, safeBoxCells);
        default: return inventory.CanSetBackpackToCwarehouseCapacity(backpackCells, safeBoxCells);
    }
}

bool BackpackFits(InventoryManager& inventory, Slot storage, const InventoryItem_Backpack& bag) {
    // These are totals with `bag` worn. Base cells come on top of the bag's own, so a Capacity of
    // 12 means Base + 12 backpack cells; the safe box has no base and exists only through the bag.
    return BackpackFits(inventory, storage, bag.Capacity + Base, bag.SafeBoxCapacity);
}

// The worn backpack dropped onto a storage cell: it is taken off (empty target) or swapped.
bool MayTakeOffBackpack(InventoryManager& inventory, CellPlace to, const InventoryItem* target) {
    // The swap would put `other` on, so its capacity is tested, not that of the bag being taken
    // off.
    if (const InventoryItem_Backpack* other = AsBackpack(target)) return BackpackFits(inventory, to.slot, *other);
    // Any other item would end up in the backpack slot through the swap.
    if (target) return false;
    // The safe box has no cell for it once no backpack is worn.
    return to.slot != Slot::SafeBox && BackpackFits(inventory, to.slot, Base, 0);
}

// A storage item dropped onto the backpack slot.
bool MayPutOnBackpack(InventoryManager& inventory, CellPlace from, const InventoryItem* item, bool slotFilled) {
    const InventoryItem_Backpack* bag = AsBackpack(item);
    if (!bag || item->_SlotType != Slot::Equipment_Backpack) return false;
    // Onto an empty slot nothing is displaced and the backpack only adds cells: no test, as the double
    // click wears it.
    return !slotFilled || BackpackFits(inventory, from.slot, *bag);
}

using camp_sounds::Refuse;

// The first empty entry of a list, or null.
InventoryCell* FirstEmpty(InventoryList& list) {
    // The result points into the list and is good only until the list is resized, so a re-pack has
    // to come after the move.
    auto it = std::find_if(list.begin(), list.end(), [](const InventoryCell& c) { return c && c->IsEmpty(); });
    return it == list.end() ? nullptr : &*it;
}

// Moves the item of `from` into `to` (an empty entry); `from` gets a fresh empty cell.
void MoveInto(InventoryCell& from, InventoryCell& to) {
    // The empty cell that was in `to` is discarded. `from` must be refilled at once, because other
    // code dereferences list entries.
    to = std::move(from);
    from = NewCell();
}

void Raise(engine::Event<>& e) { e.Invoke(); }

}  // namespace

InventoryList* WarehouseMoves::ListOf(InventoryManager& inventory, Inventory_SlotType slot) {
    return inventory.ListOf(slot);
}

InventoryCell* WarehouseMoves::EntryOf(InventoryManager& inventory, CellPlace place) {
    InventoryList* list = ListOf(inventory, place.slot);
    // The sign is tested before the cast, which would turn -1 into a huge index. The pointer
    // returned lasts until the list is resized.
    if (!list || place.index < 0 || size_t(place.index) >= list->size()) return nullptr;
    return &(*list)[size_t(place.index)];
}

bool WarehouseMoves::IsEquipment(Inventory_SlotType slot) {
    // A range test on the enum: the equipment slots must stay contiguous, with weapon first and
    // costume last.
    return slot >= Slot::Equipment_Weapon && slot <= Slot::Equipment_Costume;
}

bool WarehouseMoves::MayDrop(InventoryManager& inventory, CellPlace from, CellPlace to) {
    if (from == to) return false;
    const InventoryItem* s = ItemAt(inventory, from);
    const InventoryItem* t = ItemAt(inventory, to);
    // A null `t` may mean an empty cell or no cell at all; only the first can take a drop.
    if (!s || !EntryOf(inventory, to)) return false;
    const Slot S = from.slot, T = to.slot;

    // Two cells of one slot type trade places without a kind check, which lets the two worn
    // weapons be exchanged.
    if (S == T && S >= Slot::Equipment_Weapon && S <= Slot::Equipment_Armour) return true;
    if (IsStorage(T)) {
        switch (S) {
            case Slot::Equipment_Weapon:
            case Slot::Equipment_Medicine:
            case Slot::Equipment_Helmet:
            case Slot::Equipment_Armour:
            // Drop swaps the pair, so a filled target must hold something that can be worn in
            // return.
            case Slot::Equipment_Head: return !t || SameSlotKind(s, t);
            // The costume slot is never left empty.
            case Slot::Equipment_Costume: return t && SameSlotKind(s, t);
            case Slot::Equipment_Backpack: return MayTakeOffBackpack(inventory, to, t);
            // Storage to storage is allowed onto filled cells too, as Drop merges or swaps them.
            // Other sources are refused.
            default: return IsStorage(S);
        }
    }
    if (!IsStorage(S)) return false;
    // Handled ahead of the general equipment rule, which compares kinds but not capacity.
    if (T == Slot::Equipment_Backpack) return MayPutOnBackpack(inventory, from, s, t != nullptr);
    // A filled slot is matched by the item in it; an empty one has only its own type to compare
    // with.
    if (IsEquipment(T)) return t ? SameSlotKind(s, t) : s->_SlotType == T;
    return false;
}

// Does not ask MayDrop, so the caller must have done so for the same two places. A default outcome
// means nothing was moved.
MoveOutcome WarehouseMoves::Drop(InventoryManager& inventory, CellPlace from, CellPlace to) {
    InventoryCell* source = EntryOf(inventory, from);
    InventoryCell* target = EntryOf(inventory, to);
    if (!source || !target || !*source || !*target) return {};
    // The target comes first, the source second. Filled leaves both entries in place; Emptied
    // means the source's cell is used up and needs a fresh one; Swap exchanges whole entries.
    switch (MergeOnDrop(**target, **source)) {
        case DropMerge::Swap: std::swap(*source, *target); break;
        case DropMerge::Filled: break;
        case DropMerge::Emptied: *source = NewCell(); break;
    }
    MoveOutcome outcome{true, false};
    // Only a costume passes true, which asks listeners to rebuild the model.
    if (from.slot == Slot::Equipment_Costume || to.slot == Slot::Equipment_Costume) {
        inventory.OnRefreshEvent.Invoke(true);
    } else if (from.slot == Slot::Equipment_Backpack || to.slot == Slot::Equipment_Backpack) {
        // Both lists are re-packed here, so `source` and `target` must not be used afterwards. The
        // safe box goes last because its refresh saves, which is why this branch returns before
        // the Save below.
        inventory.RefreshBackpackCapacity();
        inventory.RefreshSafeBoxCapacity();  // saves
        outcome.repacked = true;
        inventory.OnRefreshEvent.Invoke(false);
        return outcome;
    } else {
        inventory.OnRefreshEvent.Invoke(false);
    }
    inventory.Save();
    return outcome;
}

MoveOutcome WarehouseMoves::DoubleClick(InventoryManager& inventory, CellPlace at) {
    InventoryCell* cell = EntryOf(inventory, at);
    // An empty cell returns before `clip` exists, so clicking it makes no sound.
    if (!cell || !*cell || (*cell)->IsEmpty()) return {};
    // Once, after whatever the click did: a move, a refusal or nothing.
    struct SelectClip {
        ~SelectClip() { camp_sounds::Play("选中"); }
    } clip;
    const InventoryItem* item = (*cell)->ItemData;

    // Called after the events, so anything listeners change in the inventory reaches the file as
    // well.
    auto saved = [&inventory](MoveOutcome outcome) {
        inventory.Save();
        return outcome;
    };
    // Equipment swaps and moves out of a backpack cell raise the same three events.
    auto equipmentChanged = [&inventory](bool rebuildModel) {
        Raise(inventory.OnRefreshBackpackEvent);
        Raise(inventory.OnRefreshEquipmentEvent);
        inventory.OnRefreshEvent.Invoke(rebuildModel);
    };
    // Events follow the re-pack so that listeners see the final lists. The outcome has repacked
    // set even when `changed` is false, since cells may have shifted anyway.
    auto repacked = [&inventory](bool changed) {
        inventory.RefreshBackpackCapacity();
        inventory.RefreshSafeBoxCapacity();  // saves
        Raise(inventory.OnRefreshEquipmentEvent);
        inventory.OnRefreshEvent.Invoke(false);
        return MoveOutcome{changed, true};
    };

    // First by container: worn items go to the backpack, safe box items to the warehouse and
    // warehouse items to the backpack. A backpack cell breaks out of the switch and is decided by
    // its item's kind further down.
    switch (at.slot) {
        case Slot::Equipment_Weapon:
        case Slot::Equipment_Medicine:
        case Slot::Equipment_Helmet:
        case Slot::Equipment_Armour:
        case Slot::Equipment_Head: {
            InventoryCell* free = FirstEmpty(inventory.BackpackItems);
            if (!free) {
                Refuse("背包空间不足！");
                return {};
            }
            MoveInto(*cell, *free);
            equipmentChanged(false);
            return saved({true, false});
        }
        case Slot::Equipment_Backpack: {
            InventoryCell* free = FirstEmpty(inventory.BackpackItems);
            if (!free) {
                Refuse("背包空间不足！");
                return {};
            }
            // Tests life without a bag: only the base cells and no safe box. It has to pass before
            // the move, since the re-pack then works with that smaller capacity.
            if (!inventory.CanSetBackpackToBackpackCapacity(Base, 0)) return {};
            MoveInto(*cell, *free);
            return repacked(true);
        }
        case Slot::Equipment_Costume: Refuse("服饰无法单独卸下！"); return {};
        case Slot::Backpack: break;
        case Slot::SafeBox:
        case Slot::Cwarehouse: {
            const bool toWarehouse = at.slot == Slot::SafeBox;
            InventoryCell* free = FirstEmpty(toWarehouse ? inventory.CwarehouseItems : inventory.BackpackItems);
            if (!free) {
                Refuse(toWarehouse ? "仓库空间不足！" : "背包空间不足！");
                return {};
            }
            MoveInto(*cell, *free);
            // The two lists touched are announced. The warehouse is on one side of both moves:
            // safe box to warehouse, or warehouse to backpack.
            Raise(toWarehouse ? inventory.OnRefreshSafeBoxEvent : inventory.OnRefreshBackpackEvent);
            Raise(inventory.OnRefreshCwarehouseEvent);
            return saved({true, false});
        }
        case Slot::Trophy: return {};
    }

    // A backpack cell: by the item's kind.
    auto swapWith = [&](InventoryList& list, size_t index, bool rebuildModel) {
        // A list without that entry refuses the click before anything is swapped, raised or saved.
        if (index >= list.size()) return MoveOutcome{};
        // Also serves an empty slot: the backpack cell then receives the slot's empty cell.
        std::swap(*cell, list[index]);
        equipmentChanged(rebuildModel);
        return saved({true, false});
    };
    switch (item->_SlotType) {
        case Slot::Equipment_Weapon: {
            InventoryCell* free = FirstEmpty(inventory.WeaponItems);
            // Entries 0 and 1 of WeaponItems take weapons and entry 2 takes medicine, so an empty
            // entry 2 is no room for a weapon. With 0 and 1 both filled, the clicked weapon trades
            // with entry 0.
            const bool gunFree = free && free - inventory.WeaponItems.data() < 2;
            if (!gunFree) return swapWith(inventory.WeaponItems, 0, false);
            MoveInto(*cell, *free);
            equipmentChanged(false);
            return saved({true, false});
        }
        case Slot::Equipment_Medicine: return swapWith(inventory.WeaponItems, 2, false);
        case Slot::Equipment_Helmet: return swapWith(inventory.ArmorItems, 0, false);
        case Slot::Equipment_Armour: return swapWith(inventory.ArmorItems, 1, false);
        // CostumeItems keeps head, costume and backpack at 0, 1 and 2. The first two change the
        // model, hence the true.
        case Slot::Equipment_Head: return swapWith(inventory.CostumeItems, 0, true);
        case Slot::Equipment_Costume: return swapWith(inventory.CostumeItems, 1, true);
        case Slot::Equipment_Backpack: {
            const InventoryItem_Backpack* bag = AsBackpack(item);
            // Entry 2 is indexed directly below, so the list has to reach that far.
            if (!bag || inventory.CostumeItems.size() < 3) return {};
            InventoryCell& worn = inventory.CostumeItems[2];
            bool changed = false;
            if (worn->IsEmpty()) {
                MoveInto(*cell, worn);
                changed = true;
            } else if (BackpackFits(inventory, Slot::Backpack, *bag)) {
                // Reached only if everything still fits with `bag` worn and the old one lying in
                // the backpack.
                std::swap(*cell, worn);
                changed = true;
            }
            // Refused or not, both containers are re-packed.
            return repacked(changed);
        }
        default: break;
    }
    // What remains has no equipment slot handled above. Common items go to the warehouse; for
    // others the click changes nothing.
    if (item->_ItemType != Inventory_ItemType::Common) return {};
    // A double click takes a whole empty cell and never tops up a matching stack, unlike Drop.
    InventoryCell* free = FirstEmpty(inventory.CwarehouseItems);
    if (!free) {
        Refuse("仓库空间不足！");
        return {};
    }
    MoveInto(*cell, *free);
    Raise(inventory.OnRefreshBackpackEvent);
    Raise(inventory.OnRefreshCwarehouseEvent);
    return saved({true, false});
}
