/*
 * Applies the rules for moving items between the backpack, safe box, warehouse, worn slots and an
 * open container. A place is a slot kind and an index that EntryOf resolves to a list entry.
 * MayDrop judges a drag, Drop carries it out by merging or swapping, and DoubleClick picks the
 * destination itself. Their writes go through SetInfo, which also returns the rounds of a replaced
 * gun and refreshes the medicine button; the inventory events follow once both places are written.
 */
#include "raid/ui/game/BackpackMoves.hpp"

#include <algorithm>
#include <utility>

#include "engine/core/Log.hpp"
#include "framework/messages/MessageUI.hpp"
#include "inventory/Feedback.hpp"
#include "raid/characters/CharacterBehaviour.hpp"
#include "raid/inventory/CellStacking.hpp"
#include "raid/inventory/InventoryItem_Ammo.hpp"
#include "raid/inventory/InventoryItem_Weapon.hpp"
#include "raid/trophy/Trophy.hpp"
#include "raid/weapons/GunHud.hpp"

namespace {

using Slot = Inventory_SlotType;

constexpr const char* kNoBackpackRoom = "背包空间不足！";

const InventoryItem* ItemAt(InventoryManager& inventory, BagPlace place) {
    InventoryCell* entry = BackpackMoves::EntryOf(inventory, place);
    return entry && *entry ? (*entry)->ItemData : nullptr;
}

// The slot kind of a target: an empty slot takes what equips there, a filled one what equips like it.
bool SameKind(const InventoryItem* dragged, const InventoryItem* target, Slot targetSlot) {
    // A medicine dragged to an empty gun slot fails because its own slot kind differs; onto a
    // filled slot the two items' kinds are compared instead.
    return target ? dragged->_SlotType == target->_SlotType : dragged->_SlotType == targetSlot;
}

bool IsGunOrMedicine(Slot s) { return s == Slot::Equipment_Weapon || s == Slot::Equipment_Medicine; }

void Refuse(const char* message) {
    Corvane::MessageUI::HaveShowMessage(message);
    feedback::PlaySound("错误");
}

// Searches the entries before end; the pointer goes into the list and holds only while the list is
// not resized.
InventoryCell* FirstEmpty(InventoryList& list, size_t end = SIZE_MAX) {
    for (size_t i = 0; i < list.size() && i < end; ++i)
        if (list[i] && list[i]->IsEmpty()) return &list[i];
    return nullptr;
}

int IndexIn(const InventoryList& list, const InventoryCell* entry) { return int(entry - list.data()); }

void EquipmentChanged(InventoryManager& inventory, bool gun) {
    inventory.OnRefreshBackpackEvent.Invoke();
    inventory.OnRefreshEquipmentEvent.Invoke();
    inventory.OnRefreshEvent.Invoke(gun);
}

}  // namespace

InventoryList* BackpackMoves::ListOf(InventoryManager& inventory, Inventory_SlotType slot) {
    // The container's list belongs to the open Trophy, not to the inventory, so it exists only
    // while one is open.
    if (slot != Slot::Trophy) return inventory.ListOf(slot);
    Trophy* open = inventory._Trophy.get();
    return open ? &open->TrophyItems : nullptr;
}

InventoryCell* BackpackMoves::EntryOf(InventoryManager& inventory, BagPlace place) {
    InventoryList* list = ListOf(inventory, place.slot);
    if (!list || place.index < 0 || size_t(place.index) >= list->size()) return nullptr;
    return &(*list)[size_t(place.index)];
}

bool BackpackMoves::IsEquipment(Inventory_SlotType slot) {
    // Relies on the enum keeping the worn kinds in one run from weapon to costume.
    return slot >= Slot::Equipment_Weapon && slot <= Slot::Equipment_Costume;
}

bool BackpackMoves::IsStorage(Inventory_SlotType slot) {
    return slot == Slot::Backpack || slot == Slot::SafeBox || slot == Slot::Cwarehouse;
}

bool BackpackMoves::MayDrop(InventoryManager& inventory, BagPlace from, BagPlace to) {
    if (from == to || !EntryOf(inventory, to)) return false;
    const InventoryItem* s = ItemAt(inventory, from);
    const InventoryItem* t = ItemAt(inventory, to);
    if (!s) return false;
    const Slot S = from.slot, T = to.slot;
    // Nothing is ever dropped into a container or onto the worn armour, backpack, head or costume.
    if (T == Slot::Trophy || T == Slot::Equipment_Armour || T == Slot::Equipment_Backpack || T == Slot::Equipment_Head ||
        T == Slot::Equipment_Costume)
        return false;
    switch (S) {
        case Slot::Equipment_Weapon:
            if (T == Slot::Equipment_Weapon) return true;
            [[fallthrough]];
        // A filled target must equip like the dragged item, because a swap puts it into the worn
        // slot: a gun may trade with a gun in the backpack, not with a medicine.
        case Slot::Equipment_Medicine: return IsStorage(T) && (!t || s->_SlotType == t->_SlotType);
        case Slot::Backpack: return IsStorage(T) || (IsGunOrMedicine(T) && SameKind(s, t, T));
        case Slot::SafeBox:
        case Slot::Cwarehouse:
            // Unlike from the backpack, the helmet slot is a target here.
            return IsStorage(T) || ((IsGunOrMedicine(T) || T == Slot::Equipment_Helmet) && SameKind(s, t, T));
        case Slot::Trophy:
            // A filled target is refused, since a swap would put its item into the container.
            if (t) return false;
            return IsStorage(T) || ((IsGunOrMedicine(T) || T == Slot::Equipment_Helmet) && s->_SlotType == T);
        default: return false;  // the helmet, armour, backpack, head and costume stay worn here
    }
}

// Moves a gun slot's loaded rounds into the backpack and returns how many fitted. The gun is read
// from the slot, so this must run before the slot is overwritten. With 30 loaded and room for 20
// it returns 20, and the other 10 are lost.
int BackpackMoves::ReturnRounds(InventoryManager& inventory, int slot) {
    CharacterBehaviour* character = CharacterBehaviour::GetBehaviour();
    int* magazine = character ? character->Magazine(slot) : nullptr;
    if (!magazine || *magazine <= 0) return 0;
    const InventoryCell* entry = EntryOf(inventory, {Slot::Equipment_Weapon, slot});
    const auto* gun = entry && *entry ? dynamic_cast<const InventoryItem_Weapon*>((*entry)->ItemData) : nullptr;
    if (!gun) return 0;
    // The magazine is emptied before the ammunition is looked up, so a second call finds nothing
    // to return.
    const int rounds = *magazine;
    *magazine = 0;
    engine::DataLibrary* library = InventoryManager::Data();
    const InventoryItem* ammo = library ? library->GetByTitle<InventoryItem_Ammo>(gun->Ammo) : nullptr;
    if (!ammo) {
        engine::Log::Warning("[Backpack UI] The rounds of " + gun->title() + " have no ammunition item \"" + gun->Ammo +
                             "\"; they are lost");
        return 0;
    }
    const int placed = inventory.AddWhatFits(InventoryManager::BackpackCode, ammo, rounds, false);
    if (placed < rounds)
        engine::Log::Info("[Backpack UI] " + std::to_string(rounds - placed) + " rounds of " + ammo->title() +
                          " found no room in the backpack and are lost");
    return placed;
}

// Writes a cell into a place with the side effects of its slot kind; a null item becomes a new
// empty cell, so the entry is not left null.
void BackpackMoves::SetInfo(InventoryManager& inventory, BagPlace place, InventoryCell item, bool betweenGunSlots) {
    InventoryCell* entry = EntryOf(inventory, place);
    if (!entry) return;
    if (place.slot == Slot::Equipment_Weapon) {
        CharacterBehaviour* character = CharacterBehaviour::GetBehaviour();
        // Outside a gun exchange the old gun's rounds leave first. Within one, Drop calls this
        // once for each slot, and the test for index 0 swaps the magazines a single time: 30 and
        // 12 become 12 and 30, and the call for index 1 leaves them.
        if (!betweenGunSlots) {
            ReturnRounds(inventory, place.index);
        } else if (place.index == 0 && character && character->Magazine(0) && character->Magazine(1)) {
            std::swap(*character->Magazine(0), *character->Magazine(1));
        }
    }
    *entry = item ? std::move(item) : NewCell();
    // Done after the entry is written, so listeners to the button refresh can read the new
    // medicine.
    if (place.slot == Slot::Equipment_Medicine) {
        if (CharacterBehaviour* character = CharacterBehaviour::GetBehaviour()) character->StopOnHealth();
        GunHud::MedicineButtonRefresh().Invoke();
    }
}

// MayDrop is not asked here; the caller must have settled that the pair is allowed.
void BackpackMoves::Drop(InventoryManager& inventory, BagPlace from, BagPlace to) {
    InventoryCell* source = EntryOf(inventory, from);
    InventoryCell* target = EntryOf(inventory, to);
    if (!source || !target || !*source || !*target) return;
    // Copies of the handles keep both cells alive while their entries are overwritten.
    InventoryCell s = *source, t = *target;
    const bool guns = from.slot == Slot::Equipment_Weapon && to.slot == Slot::Equipment_Weapon;
    // The merge takes the target first and the source second. Swap exchanges the cells, Filled
    // writes both back to their own places, and Emptied leaves a new empty cell at the source.
    switch (MergeOnDrop(*t, *s)) {
        case DropMerge::Swap:
            SetInfo(inventory, to, s, guns);
            SetInfo(inventory, from, t, guns);
            break;
        case DropMerge::Filled:
            SetInfo(inventory, to, t, guns);
            SetInfo(inventory, from, s, guns);
            break;
        case DropMerge::Emptied:
            SetInfo(inventory, to, t, guns);
            SetInfo(inventory, from, NewCell(), guns);
            break;
    }
    inventory.OnRefreshEvent.Invoke(from.slot == Slot::Equipment_Weapon || to.slot == Slot::Equipment_Weapon);
}

bool BackpackMoves::DoubleClick(InventoryManager& inventory, BagPlace at) {
    InventoryCell* entry = EntryOf(inventory, at);
    if (!entry || !*entry || (*entry)->IsEmpty()) return false;
    // Once, after whatever the click did: a move, a refusal or nothing.
    struct Always {
        InventoryManager& inventory;
        ~Always() {
            inventory.OnCostEvent.Invoke();
            feedback::PlaySound("选中");
        }
    } always{inventory};
    // The copied handle stays valid after SetInfo replaces the entry it came from.
    const InventoryCell cell = *entry;
    const InventoryItem* item = cell->ItemData;
    const bool raid = inventory.IsGame;

    // The item itself moves into `free` (an empty entry of `list`); its old place is written empty.
    auto moveTo = [&](Slot slot, InventoryList& list, InventoryCell* free) {
        // The destination is written first: emptying a gun slot adds its rounds to the backpack,
        // and they must not take the free entry.
        SetInfo(inventory, {slot, IndexIn(list, free)}, cell, false);
        SetInfo(inventory, at, NewCell(), false);
    };

    switch (at.slot) {
        case Slot::Equipment_Weapon:
        case Slot::Equipment_Medicine: {
            InventoryCell* free = FirstEmpty(inventory.BackpackItems);
            if (!free) {
                Refuse(kNoBackpackRoom);
                return false;
            }
            moveTo(Slot::Backpack, inventory.BackpackItems, free);
            EquipmentChanged(inventory, at.slot == Slot::Equipment_Weapon);
            return true;
        }
        case Slot::Backpack: break;
        case Slot::SafeBox:
        case Slot::Cwarehouse: {
            // The warehouse empties into the backpack; the safe box does so in a raid and into the
            // warehouse otherwise.
            const bool toBackpack = at.slot == Slot::Cwarehouse || raid;
            InventoryList& list = toBackpack ? inventory.BackpackItems : inventory.CwarehouseItems;
            InventoryCell* free = FirstEmpty(list);
            if (!free) {
                Refuse(toBackpack ? kNoBackpackRoom : "仓库空间不足！");
                return false;
            }
            moveTo(toBackpack ? Slot::Backpack : Slot::Cwarehouse, list, free);
            inventory.RaiseContainerEvent(at.slot == Slot::SafeBox ? InventoryManager::SafeBoxCode
                                                                   : InventoryManager::CwarehouseCode);
            inventory.RaiseContainerEvent(toBackpack ? InventoryManager::BackpackCode : InventoryManager::CwarehouseCode);
            return true;
        }
        case Slot::Trophy: {
            InventoryCell* free = FirstEmpty(inventory.BackpackItems);
            if (!free) {
                Refuse(kNoBackpackRoom);
                return false;
            }
            // The container's cell stays searched; only its item leaves.
            moveTo(Slot::Backpack, inventory.BackpackItems, free);
            inventory.OnRefreshBackpackEvent.Invoke();
            return true;
        }
        default: return false;  // worn helmet, armour, backpack, head and costume stay where they are
    }

    // A backpack cell, by what the item equips as.
    switch (item->_SlotType) {
        case Slot::Equipment_Medicine: {
            // The list's third place is the medicine slot; its cell, even when empty, takes the
            // backpack place in exchange.
            InventoryCell worn = inventory.WeaponItems.size() > 2 ? inventory.WeaponItems[2] : nullptr;
            if (!worn) return false;
            SetInfo(inventory, {Slot::Equipment_Medicine, 2}, cell, false);
            SetInfo(inventory, at, worn, false);
            EquipmentChanged(inventory, false);
            return true;
        }
        case Slot::Equipment_Weapon: {
            if (inventory.WeaponItems.size() < 2) return false;
            // Places 0 and 1 are guns, so the search stops before 2; with both taken, the gun in
            // place 0 is exchanged.
            InventoryCell* free = FirstEmpty(inventory.WeaponItems, 2);
            const int slot = free ? IndexIn(inventory.WeaponItems, free) : 0;
            InventoryCell old = inventory.WeaponItems[size_t(slot)];
            // The old gun's rounds go to the backpack while the new gun still occupies its place
            // there, which the old gun then takes.
            SetInfo(inventory, {Slot::Equipment_Weapon, slot}, cell, false);
            SetInfo(inventory, at, old, false);
            EquipmentChanged(inventory, true);
            return true;
        }
        case Slot::Backpack: {
            if (item->_ItemType != Inventory_ItemType::Common) return false;
            InventoryList& list = raid ? inventory.SafeBoxItems : inventory.CwarehouseItems;
            InventoryCell* free = FirstEmpty(list);
            if (!free) {
                Refuse(raid ? "保险箱空间不足！" : "仓库空间不足！");
                return false;
            }
            moveTo(raid ? Slot::SafeBox : Slot::Cwarehouse, list, free);
            inventory.OnRefreshBackpackEvent.Invoke();
            inventory.RaiseContainerEvent(raid ? InventoryManager::SafeBoxCode : InventoryManager::CwarehouseCode);
            return true;
        }
        default: return false;
    }
}
